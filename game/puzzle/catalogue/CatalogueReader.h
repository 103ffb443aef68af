#pragma once
// Reads the catalogue's JSON (the root asset and house files) straight into the catalogue records
// in one forward pass, without building a document tree. Keys are the field names; a field of the
// wrong JSON type is logged with where it sits and keeps its default; null counts as absent.
#include <cstddef>
#include <string_view>

namespace Quillo {
class HouseBuilding;
class LoadAssetLevel;
}  // namespace Quillo

namespace Quillo::CatalogueReader {

/// Spare bytes a text needs behind its end to be read in place (else it is copied once).
constexpr size_t kPadding = 64;

/// Fills `out` (reset first) from the root asset text. `capacity` is the size of the buffer
/// holding `text` (at least `text.size()`). False, an error line and an empty catalogue when the
/// text is not one well-formed JSON object.
bool ReadAsset(std::string_view text, size_t capacity, LoadAssetLevel& out);
/// Fills a pack from a house file's text; false when the text is not a well-formed JSON object.
/// `index` is the pack's position, for log lines.
bool ReadHouseFile(std::string_view text, long index, HouseBuilding& out);

}  // namespace Quillo::CatalogueReader
