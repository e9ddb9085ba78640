/*
 * Fills each line greedily and measures by setting the label's own text, so the label shows trial
 * lines until the whole result is set at the end.
 */
#include "game/gui/TextWrap.h"

#include <sstream>
#include <string>

#include "engine/render/TextLabel.h"
#include "engine/scene/Transform.h"

namespace stackora {

namespace {
float WidthOf(TextLabel& label, const std::string& text) {
    label.SetText(text);
    return label.GetPreferredWidth();
}
}  // namespace

void WrapToWidth(TextLabel& label, float maxWidth) {
    std::istringstream paragraphs(label.GetText());
    std::string wrapped, paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (!wrapped.empty()) wrapped += '\n';
        std::istringstream words(paragraph);
        std::string line, word;
        // Reading by words skips runs of white space, so repeated spaces become one.
        while (words >> word) {
            std::string longer = line.empty() ? word : line + " " + word;
            // The first word of a line is taken unmeasured, however wide; the scale below deals
            // with it.
            if (!line.empty() && WidthOf(label, longer) > maxWidth) {
                wrapped += line + '\n';
                line = word;
            } else {
                line = longer;
            }
        }
        wrapped += line;
    }
    // Besides measuring, this puts the wrapped text into the label in place of the last trial
    // line.
    float width = WidthOf(label, wrapped);
    Transform& t = label.GetTransform();
    // A width of 500 against 400 gives 0.8; text that fits gets 1, which replaces an earlier
    // shrink.
    float scale = width > maxWidth ? maxWidth / width : 1;
    t.SetLocalScale({scale, scale, t.GetLocalScale().z});
}

}  // namespace stackora
