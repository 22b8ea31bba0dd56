#include "platform/message_box.h"

#include "platform/qt_text.h"
#include "platform/replaceable.h"

#include <cstdio>

namespace {

// Without windows a message can only be written out; a question is answered as a closed box would
// answer it.
class TextMessageBoxes final : public MessageBoxes {
public:
    int Show(MessageIcon, MessageButtons buttons, std::u16string_view text) override
    {
        const QByteArray line = ToQString(text).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        switch (buttons) {
        case MessageButtons::Ok:
            return IDOK;
        case MessageButtons::YesNo:
            return IDNO;
        case MessageButtons::YesNoCancel:
            return IDCANCEL;
        }
        return IDCANCEL;
    }
};

TextMessageBoxes g_textBoxes;
Replaceable<MessageBoxes> g_boxes(g_textBoxes);

} // namespace

MessageBoxes& CurrentMessageBoxes()
{
    return g_boxes.Current();
}

MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes)
{
    return g_boxes.Install(boxes);
}

void SetStandardMessageBoxes(MessageBoxes& boxes)
{
    g_boxes.SetStandard(boxes);
}
