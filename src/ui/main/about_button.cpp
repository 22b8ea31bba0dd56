/*
 * A flat "?" tool button that opens a modal About box in the current language when clicked; Place
 * sets its position inside a given frame and Retranslate sets its tooltip.
 */
#include "ui/main/about_button.h"

#include "app/vanecraft_app.h"
#include "platform/qt_text.h"
#include "ui/main/about_box.h"

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 20;
constexpr int kInset = 3;

} // namespace

AboutButton::AboutButton(QWidget& window)
    : QToolButton(&window)
    , m_window(window)
{
    setText(QStringLiteral("?"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &AboutButton::OpenAbout);
}

void AboutButton::OpenAbout()
{
    // The language is read each time the box opens, so it follows a language change; the box lives
    // on the stack and exec blocks until it is closed.
    AboutBox box(CVanecraftApp::Instance().m_languages.Current(), &m_window);
    box.exec();
}

void AboutButton::Place(const QRect& frame)
{
    // With a frame from x 100 to 299 and centre y 50, the button spans x 281 to 296, 3 pixels
    // inside the right edge, and y 40 to 59.
    setGeometry(frame.right() + 1 - kInset - kButtonWidth, frame.center().y() - kButtonHeight / 2, kButtonWidth,
                kButtonHeight);
    // Kept above sibling widgets such as the frame it lies over.
    raise();
}

void AboutButton::Retranslate()
{
    setToolTip(ToQString(CVanecraftApp::Instance().Text(AddedText::AboutTitle)));
}
