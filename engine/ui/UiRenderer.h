#pragma once
// The UI render pass: draws every loaded scene's tree in order (parents before children, earlier
// siblings first), each active Graphic with its canvas transform mapped to the output, opacity
// multiplied down from canvas groups, clipped by masks, then the letterbox bars.
namespace engine {

class Painter;

struct UiDrawStats {
  int visited = 0;  // objects walked
  int drawn = 0;    // graphics drawn
  int culled = 0;   // graphics skipped as outside the clip
};

class UiRenderer {
 public:
  /// Draws the UI with `painter`; the canvas mapping follows the renderer's output size.
  static void Draw(Painter& painter);
  /// Numbers from the last Draw.
  static UiDrawStats Stats();
};

}  // namespace engine
