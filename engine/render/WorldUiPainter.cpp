/*
 * Passes each item of a pass to its element's Paint in list order, adding the font to a copied
 * placement.
 */
#include "engine/render/WorldUiPainter.h"

#include "engine/render/FrameData.h"

namespace eng {

void WorldUiPainter::Paint(ImDrawList& list, const CameraPass& pass, ImFont* font) {
    for (const WorldUiItem& item : pass.worldUi) {
        WorldUiPlacement at = item.placement;
        at.font = font;
        item.element->Paint(list, at);
    }
}

}  // namespace eng
