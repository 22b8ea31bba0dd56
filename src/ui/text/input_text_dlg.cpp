/*
 * Builds and runs the text dialog: it places fixed controls in dialog units, fills the font, size
 * and alignment lists, and connects each control to one of a few handlers. Most handlers first
 * read the controls into members through ReadControls; the refresh path renders the line through
 * the composer and tells the frame with kCmdTextReady only when the line holds characters. Font
 * choices go through UpdateFont, which remakes the application's text font and gives the input
 * window a pointer to it. The chosen face and the character gap are also written back to the
 * application settings. A character from the key window is typed in the symbol face, after which
 * the dialog's own font is restored.
 */
#include "ui/text/input_text_dlg.h"

#include "app/main_layout.h"
#include "app/vanecraft_app.h"
#include "editor/disc_editor.h"
#include "editor/editor_settings.h"
#include "lang/added_texts.h"
#include "lang/lang_table.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "text/char_raster.h"
#include "text/font_size.h"
#include "text/input_fit.h"
#include "ui/editor/make_cbmp_wnd.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

// The dialog's size and the symbol face, as its template gives them.
constexpr int kTextDialogWidthUnits = 294;
constexpr int kTextDialogHeightUnits = 134;
// The face in which OnKeyChar types characters from the key window.
constexpr char16_t kSymbolFace[] = u"宋体";
// The size the size list starts at: its ninth entry, 24 points.
constexpr int kFirstSizeIndex = 8;

QRect UnitsRect(int x, int y, int width, int height)
{
    // Each of the four values is converted on its own.
    return {DialogUnitsToPixels(x), DialogUnitsToPixels(y), DialogUnitsToPixels(width), DialogUnitsToPixels(height)};
}

// A drop list keeps its place and width; its height is the closed list's own.
void PlaceList(QComboBox& list, int x, int y, int width)
{
    // The 12-unit height only yields the x, y and width; the height comes from the list's size
    // hint.
    const QRect rect = UnitsRect(x, y, width, 12);
    list.setGeometry(rect.x(), rect.y(), rect.width(), list.sizeHint().height());
}

// A control at its place, made wide enough to show its box and its text whole.
void PlaceWhole(QWidget& control, QRect rect)
{
    // The control is never narrower than the given width, and wider when its box and text need it.
    rect.setWidth(std::max(rect.width(), control.sizeHint().width()));
    control.setGeometry(rect);
}

// Fills a drop list with language entries, keeping the index chosen before (the first when none).
void LoadListTexts(QComboBox& list, std::initializer_list<int> entries)
{
    list.setUpdatesEnabled(false);
    // The index is taken before clearing; with no items yet it is -1, and the first item is chosen
    // afterwards.
    const int chosen = list.count() > 0 ? list.currentIndex() : -1;
    // The blocker lasts to the function's end, so neither the clearing nor the final
    // setCurrentIndex sends currentIndexChanged, and relabelling never runs RefreshText.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const int entry : entries)
        list.addItem(ToQString(CVanecraftApp::Instance().Text(entry)));
    list.setUpdatesEnabled(true);
    list.setCurrentIndex(chosen >= 0 ? chosen : 0);
}

// A number field read into `member`; false, with the message shown and the field focused, when it
// is out of range. While the user types, a field that is not a number yet is passed over: `member`
// keeps its value and nothing is said.
bool ReadField(QLineEdit& field, FieldRange range, int& member, FieldCheck check)
{
    // Only the WhileTyping check passes over unfinished input; the Whole check reports it.
    if (check == FieldCheck::WhileTyping && IsFieldBeingTyped(field.text().toStdU16String()))
        return true;
    const FieldReading reading = ReadNumberField(field.text().toStdU16String(), range);
    if (reading.value) {
        member = *reading.value;
        return true;
    }
    // The field then takes the focus with its text selected, ready to be typed again.
    CurrentMessageBoxes().Show(MessageIcon::Warning, MessageButtons::Ok, reading.message);
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
    return false;
}

} // namespace

CInputTextDlg::CInputTextDlg(CMakeCBmpWnd* frame, EditorSettings& settings)
    : QDialog(frame, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_wndInput(settings, this)
    , m_btnRefresh(this)
    , m_chkInverse(this)
    , m_chkHollow(this)
    , m_lblGap(this)
    , m_editGap(this)
    , m_spinGap(this)
    , m_lblAlign(this)
    , m_cbAlign(this)
    , m_frmKeys(this)
    , m_chkSquare(this)
    , m_cbFont(this)
    , m_cbSize(this)
    , m_chkBold(QStringLiteral("B"), this)
    , m_chkItalic(QStringLiteral("I"), this)
    , m_cbVAlign(this)
    , m_lblX(QStringLiteral("X:"), this)
    , m_editX(this)
    , m_spinX(this)
    , m_lblY(QStringLiteral("Y:"), this)
    , m_editY(this)
    , m_spinY(this)
    , m_pFrame(frame)
    , m_settings(settings)
{
    setFixedSize(DialogUnitsToPixels(kTextDialogWidthUnits), DialogUnitsToPixels(kTextDialogHeightUnits));
    PlaceControls();
    CVanecraftApp& app = CVanecraftApp::Instance();

    // The members' first values into the fields.
    m_nGap = app.m_nChrGap;
    m_bSquare = m_settings.TextMode() == kTextSquare;
    m_chkSquare.setChecked(m_bSquare);

    m_cbFont.FillList();
    // The face saved in the application is chosen, or the listed face that draws in its place.
    m_cbFont.SelectDrawingFace(ToQString(app.m_strSysFont));
    for (const int size : FontSizeList())
        m_cbSize.addItem(QString::number(size));
    m_cbSize.setCurrentIndex(kFirstSizeIndex);
    // Creates the first text font from the chosen face at 24 points.
    UpdateFont();

    // LoadLabels fills the alignment lists, which must happen before their indexes are set.
    LoadLabels();
    m_cbAlign.setCurrentIndex(m_nAlign);
    m_cbVAlign.setCurrentIndex(m_nVAlign);

    // Each spin control is tied to its field with the field's range and starting value.
    m_spinGap.SetBuddy(&m_editGap, kSpacingRange, m_nGap);
    m_spinX.SetBuddy(&m_editX, kOffsetXRange, m_nOffsetX);
    m_spinY.SetBuddy(&m_editY, kOffsetYRange, m_nOffsetY);

    // The line starts empty, and FitInputToFont then sizes the window for the first font with no
    // characters.
    m_wndInput.Line().SetGlyphVAlign(0);
    m_wndInput.Reset();
    FitInputToFont();

    // The key window is created over the frame's rectangle, so the frame marks where it sits.
    m_wndKey.Create(this, m_frmKeys.geometry(), kKeyWndId);
    m_wndKey.LoadKeys();
    // Signals are connected last, so setting up the controls above runs no handler.
    Connect();
}

void CInputTextDlg::PlaceControls()
{
    m_wndInput.setGeometry(UnitsRect(2, 36, 181, 19));
    m_btnRefresh.setGeometry(UnitsRect(232, 36, 58, 25));
    m_chkInverse.setGeometry(UnitsRect(2, 19, 57, 12));
    m_chkHollow.setGeometry(UnitsRect(61, 19, 44, 12));
    m_lblGap.setGeometry(UnitsRect(214, 2, 32, 12));
    m_editGap.setGeometry(UnitsRect(251, 2, 18, 13));
    m_spinGap.setGeometry(UnitsRect(269, 2, 10, 13));
    m_lblAlign.setGeometry(UnitsRect(112, 19, 28, 12));
    PlaceList(m_cbAlign, 200, 19, 87);
    m_frmKeys.setGeometry(UnitsRect(2, 86, 288, 46));
    m_chkSquare.setGeometry(UnitsRect(2, 0, 71, 16));
    PlaceList(m_cbFont, 74, 2, 63);
    m_cbSize.setEditable(true);
    // A typed size is a choice for now, not a new entry of the list.
    m_cbSize.setInsertPolicy(QComboBox::NoInsert);
    PlaceList(m_cbSize, 139, 2, 25);
    PlaceWhole(m_chkBold, UnitsRect(168, 2, 15, 12));
    PlaceWhole(m_chkItalic, UnitsRect(190, 2, 15, 12));
    PlaceList(m_cbVAlign, 143, 19, 54);
    m_lblX.setGeometry(UnitsRect(185, 36, 12, 12));
    m_editX.setGeometry(UnitsRect(202, 36, 18, 13));
    m_spinX.setGeometry(UnitsRect(221, 36, 10, 13));
    m_lblY.setGeometry(UnitsRect(185, 52, 12, 12));
    m_editY.setGeometry(UnitsRect(202, 52, 18, 13));
    m_spinY.setGeometry(UnitsRect(221, 52, 10, 13));

    // The labels sit to the right of their areas, against the controls they name.
    for (QLabel* label : {&m_lblGap, &m_lblAlign, &m_lblX, &m_lblY})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_frmKeys.setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame's box line is drawn in the WindowText colour, set here to black.
    QPalette black = m_frmKeys.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_frmKeys.setPalette(black);
    // Not auto-default, so the button does not become the dialog's default button when it has the
    // focus.
    m_btnRefresh.setAutoDefault(false);
    // These texts are replaced by LoadLabels from the language table.
    m_chkSquare.setText(QStringLiteral("方形文字"));
    m_btnRefresh.setText(QStringLiteral("刷新"));
    m_chkInverse.setText(QStringLiteral("反色"));
    m_chkHollow.setText(QStringLiteral("空心"));
    m_lblGap.setText(QStringLiteral("字距:"));
    m_lblAlign.setText(QStringLiteral("对齐:"));
}

void CInputTextDlg::Connect()
{
    connect(&m_wndInput, &CInputChrWnd::Changed, this, &CInputTextDlg::OnInputChanged);
    // Bold, italic and the face act only on the user's clicks and choices, not on changes made in
    // code.
    connect(&m_chkBold, &QCheckBox::clicked, this, &CInputTextDlg::OnFontChanged);
    connect(&m_chkItalic, &QCheckBox::clicked, this, &CInputTextDlg::OnFontChanged);
    connect(&m_cbFont, &QComboBox::activated, this, &CInputTextDlg::OnFontChanged);
    // A size chosen from the list is written into the edit field first, since UpdateFont reads the
    // field's text.
    connect(&m_cbSize, &QComboBox::activated, this, [this](int index) {
        m_cbSize.setEditText(m_cbSize.itemText(index));
        OnFontChanged();
    });
    // A typed size is taken when the field loses the focus, through eventFilter.
    m_cbSize.installEventFilter(this);
    for (QLineEdit* field : {&m_editGap, &m_editX, &m_editY})
        connect(field, &QLineEdit::textChanged, this, [this] { RefreshTextAfter(FieldCheck::WhileTyping); });
    for (QComboBox* list : {&m_cbAlign, &m_cbVAlign})
        connect(list, &QComboBox::currentIndexChanged, this, &CInputTextDlg::RefreshText);
    connect(&m_chkHollow, &QCheckBox::clicked, this, &CInputTextDlg::RefreshText);
    connect(&m_btnRefresh, &QPushButton::clicked, this, &CInputTextDlg::RefreshText);
    // Inverse renders and tells the frame whatever ReadControls returns and however many
    // characters the line holds.
    connect(&m_chkInverse, &QCheckBox::clicked, this, [this] {
        ReadControls();
        RenderText();
        SendTextReady();
    });
    connect(&m_chkSquare, &QCheckBox::clicked, this, &CInputTextDlg::OnSquareClicked);
    connect(&m_wndKey, &CKeyWnd::KeyChar, this, &CInputTextDlg::OnKeyChar);
}

void CInputTextDlg::MoveTo(Point screenPoint)
{
    MoveInside(QPoint(screenPoint.x, screenPoint.y));
    // The window's frame is known only once it is shown: it is kept inside again then.
    m_bKeepInsideOnShow = !isVisible();
}

void CInputTextDlg::MoveInside(QPoint wanted)
{
    // The screen under the wanted point, or the dialog's own when the point lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = this->screen();
    const QRect area = screen->availableGeometry();
    const QSize size = frameSize();
    // Right and bottom first, so that a dialog larger than the area keeps its top left corner in it.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    // With an area from 0 to 1039 down and a frame 300 high, a wanted y of 900 becomes min(900,
    // 740) = 740; a wanted y of -50 becomes 0.
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    move(x, y);
}

void CInputTextDlg::FocusInput()
{
    // The window is activated first, so the focus lands in the input window of an active dialog.
    activateWindow();
    m_wndInput.setFocus(Qt::OtherFocusReason);
}

bool CInputTextDlg::ReadControls(FieldCheck check)
{
    // The lists and boxes first: they always read, so a bad number never holds them back.
    m_nAlign = m_cbAlign.currentIndex();
    m_nVAlign = m_cbVAlign.currentIndex();
    m_bInverse = m_chkInverse.isChecked();
    m_bHollow = m_chkHollow.isChecked();
    m_bSquare = m_chkSquare.isChecked();
    m_bBold = m_chkBold.isChecked();
    m_bItalic = m_chkItalic.isChecked();
    // The fields are read in order and stop at the first bad one, so at most one warning shows and
    // later fields keep their old values.
    return ReadField(m_editGap, kSpacingRange, m_nGap, check) &&
           ReadField(m_editX, kOffsetXRange, m_nOffsetX, check) && ReadField(m_editY, kOffsetYRange, m_nOffsetY, check);
}

void CInputTextDlg::RefreshText()
{
    RefreshTextAfter(FieldCheck::Whole);
}

void CInputTextDlg::RefreshTextAfter(FieldCheck check)
{
    // The result is not checked: with a bad field, rendering uses the members' last good values.
    ReadControls(check);
    // An empty line renders nothing and the frame is not told.
    if (m_wndInput.Line().CharCount() < 1)
        return;
    RenderText();
    SendTextReady();
}

void CInputTextDlg::LoadLabels()
{
    const CVanecraftApp& app = CVanecraftApp::Instance();
    // Called from the constructor and on each show, so a change of language appears when the
    // dialog opens again.
    setWindowTitle(ToQString(app.Text(AddedText::TextInputTitle)));
    m_btnRefresh.setText(ToQString(app.Text(kTxtRefresh)));
    m_chkInverse.setText(ToQString(app.Text(kTxtInverse)));
    m_chkHollow.setText(ToQString(app.Text(kTxtHollow)));
    m_lblGap.setText(ToQString(app.Text(kTxtSpacing)));
    m_lblAlign.setText(ToQString(app.Text(kTxtAlign)));
    m_chkSquare.setText(ToQString(app.Text(kTxtSquareText)));
    LoadListTexts(m_cbAlign, {kTxtAlignLeft, kTxtAlignRight, kTxtAlignCenter, kTxtAlignDistributed, kTxtMultiRow});
    LoadListTexts(m_cbVAlign, {kTxtAlignTop, kTxtAlignVCenter, kTxtAlignBottom});
}

void CInputTextDlg::UpdateFont()
{
    // A typed size outside the allowed range is clamped, and the clamped number is written back
    // into the field.
    const int typed = ReadSizeField(m_cbSize.currentText().toStdU16String());
    const int size = ClampFontSize(typed);
    if (size != typed)
        m_cbSize.setEditText(QString::number(size));
    const QString face = m_cbFont.currentIndex() >= 0 ? m_cbFont.currentText() : QString();
    const int style = (m_bBold ? kTextFontBold : 0) | (m_bItalic ? kTextFontItalic : 0);
    // Nothing is remade while style, size and face (without regard to case) are all unchanged;
    // OnKeyChar clears m_strFontName to force a remake.
    if (style == m_nFontStyle && size == m_nFontSize && face.compare(m_strFontName, Qt::CaseInsensitive) == 0)
        return;
    CVanecraftApp& app = CVanecraftApp::Instance();
    // The font lives in the application and the input window keeps only a pointer to it; assigning
    // in place keeps that pointer valid.
    app.m_fontText = CreateTextFont(face, size, style);
    m_wndInput.SetTextFont(&app.m_fontText);
    m_strFontName = face;
    m_nFontSize = size;
    m_nFontStyle = style;
    // The face is saved as the application's system face only when it differs, and the application
    // is told its settings changed.
    if (app.m_strSysFont != face.toStdU16String()) {
        app.m_strSysFont = face.toStdU16String();
        app.SettingsChanged();
    }
}

void CInputTextDlg::FitInputToFont()
{
    const QRect current = m_wndInput.geometry();
    // Turns the x, y, width and height geometry into left, top, right and bottom: x 10 with width
    // 100 gives right 110.
    const Rect rect{current.left(), current.top(), current.left() + current.width(), current.top() + current.height()};
    const std::optional<Rect> fitted =
        FitInputRect(rect, PointsToPixels(m_nFontSize).height, m_wndInput.Line().CharCount() == 0);
    if (!fitted)
        return;
    m_wndInput.setGeometry(fitted->left, fitted->top, fitted->Width(), fitted->Height());
    // The caret is set up again to match the new size.
    m_wndInput.CreateEditCaret();
}

void CInputTextDlg::RenderText()
{
    CVanecraftApp& app = CVanecraftApp::Instance();
    // The gap is saved in the application only when it changed.
    if (app.m_nChrGap != m_nGap) {
        app.m_nChrGap = m_nGap;
        app.SettingsChanged();
    }
    const TextSettings settings{m_nAlign, m_nVAlign, m_nGap, m_bInverse, m_bHollow,
                                m_nOffsetX, m_nOffsetY, m_settings.TextMode()};
    // The composer renders the line in the editor's current drawing and background colours.
    m_composer.RenderText(m_wndInput.Line(), settings, m_settings.DrawingColour(), m_settings.BackgroundColour());
}

bool CInputTextDlg::OnKeyChar(char16_t code)
{
    CVanecraftApp& app = CVanecraftApp::Instance();
    // The symbol face at the dialog's current size, with no bold or italic.
    app.m_fontText = CreateTextFont(ToQString(kSymbolFace), m_nFontSize, 0);
    m_wndInput.SetTextFont(&app.m_fontText);
    m_wndInput.OnChar(code);
    // The emptied name makes UpdateFont bring back the dialog's own font.
    m_strFontName.clear();
    UpdateFont();
    // Always true.
    return true;
}

void CInputTextDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keep-inside deferred by MoveTo runs once, now that the frame's size is known.
    if (m_bKeepInsideOnShow) {
        m_bKeepInsideOnShow = false;
        MoveInside(pos());
    }
    LoadLabels();
}

bool CInputTextDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the size list's own popup does not leave the field.
    if (watched == &m_cbSize && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        OnFontChanged();
    // The event always goes on; the filter never swallows it.
    return QDialog::eventFilter(watched, event);
}

void CInputTextDlg::OnFontChanged()
{
    // A field that cannot be read has said so: the font waits until it can.
    if (!ReadControls())
        return;
    // RefreshText then reads the controls again and renders only when the line has characters.
    UpdateFont();
    RefreshText();
}

void CInputTextDlg::OnInputChanged()
{
    // The window is fitted first, since the change may have emptied the line or given it its first
    // character.
    FitInputToFont();
    // The result is not checked, so a bad field still renders with the last good values.
    ReadControls();
    RenderText();
    SendTextReady();
}

void CInputTextDlg::OnSquareClicked()
{
    // A bad field leaves the editor's text mode unchanged.
    if (!ReadControls())
        return;
    m_settings.SetTextMode(m_bSquare ? kTextSquare : kTextStrip);
    RefreshText();
}

void CInputTextDlg::SendTextReady()
{
    // Without a frame nothing is sent.
    if (m_pFrame)
        m_pFrame->OnCommand(kCmdTextReady);
}
