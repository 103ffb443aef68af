#pragma once
// The message box assets, by path ("Popup/" + name): templates built in code on first use. The
// game ships "Popup/PopupYesNo" and "Popup/PopupOnlyOK"; features may register more.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace Vesk::MessageBoxTemplates {

/// Builds a template into the given detached root object.
using Builder = std::function<void(engine::Object& root)>;

/// Adds (or replaces) the template at `path`.
void Register(const std::string& path, Builder builder);
/// The template at `path`, built on first use; null when none is registered.
const engine::Object* Find(const std::string& path);

}  // namespace Vesk::MessageBoxTemplates
