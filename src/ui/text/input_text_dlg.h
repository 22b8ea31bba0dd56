#pragma once

#include "frame/text_dialog_link.h"
#include "text/text_picture.h"
#include "ui/editor/key_wnd.h"
#include "ui/text/font_combo_box.h"
#include "ui/text/input_chr_wnd.h"
#include "ui/text/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class CMakeCBmpWnd;
class EditorSettings;

constexpr int kKeyWndId = 107;

// The text tool's dialog: the face, size and style of the text font, the line of coloured
// characters, the symbol keyboard, and how the text is laid in the text picture (spacing,
// alignment, offsets, inverse, hollow, square). After every change it composes the text picture
// and tells the frame's editor to take it. The frame makes it once and shows it while the text
// tool is current; hidden, it keeps its text and its settings.
class CInputTextDlg : public QDialog, public TextDialogLink {
    Q_OBJECT

public:
    // The text is composed in the settings' colours and laid out for their text mode, which the
    // square switch sets.
    CInputTextDlg(CMakeCBmpWnd* frame, EditorSettings& settings);

    // TextDialogLink.
    bool IsShown() const override { return isVisible(); }
    void Show(bool show) override { setVisible(show); }
    // Moved inside the available area of the point's screen where it would leave it.
    void MoveTo(Point screenPoint) override;
    void FocusInput() override;
    void RefreshText() override;
    void LoadLabels() override;
    const Surface& TextPicture() const override { return m_composer.Output(); }

    // Takes the fields' values into the members; false, with the range message shown and the
    // field given the focus, when a number field is out of its range (the members read before it
    // keep their new values). While a field is typed, one that is not a number yet (empty, a lone
    // sign) keeps its member's value without a message.
    bool ReadControls(FieldCheck check = FieldCheck::Whole);
    // Makes the text font from the size, face and style fields, unless they name the font made last.
    void UpdateFont();
    // Makes the input window as tall as the text font: taller at any time, lower only while empty.
    void FitInputToFont();
    // Composes the text picture from the line and the members, in the current colours.
    void RenderText();
    // A symbol of the symbol keyboard, typed in the symbol face at the dialog's size.
    bool OnKeyChar(char16_t code);

    CInputChrWnd& InputWindow() { return m_wndInput; }
    CKeyWnd& KeyWindow() { return m_wndKey; }
    CFontComboBox& FontList() { return m_cbFont; }
    QComboBox& SizeList() { return m_cbSize; }

    int m_nAlign = kAlignCentre;
    int m_nVAlign = kVAlignTop;
    int m_nGap = 2;
    bool m_bInverse = false;
    bool m_bHollow = false;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    bool m_bSquare = false;
    bool m_bBold = false;
    bool m_bItalic = false;
    QString m_strFontName;
    int m_nFontSize = 9;
    int m_nFontStyle = 0;

    // The controls, in the dialog's order (which the Tab key follows).
    CInputChrWnd m_wndInput;
    QPushButton m_btnRefresh;
    QCheckBox m_chkInverse;
    QCheckBox m_chkHollow;
    QLabel m_lblGap;
    QLineEdit m_editGap;
    CUpDown m_spinGap;
    QLabel m_lblAlign;
    QComboBox m_cbAlign;
    // The place of the symbol keyboard.
    QFrame m_frmKeys;
    QCheckBox m_chkSquare;
    CFontComboBox m_cbFont;
    QComboBox m_cbSize;
    QCheckBox m_chkBold;
    QCheckBox m_chkItalic;
    QComboBox m_cbVAlign;
    QLabel m_lblX;
    QLineEdit m_editX;
    CUpDown m_spinX;
    QLabel m_lblY;
    QLineEdit m_editY;
    CUpDown m_spinY;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceControls();
    // Moves the window's frame to `wanted`, or as near as the available area of its screen lets it.
    void MoveInside(QPoint wanted);
    void Connect();
    // The font fields changed: a new font when the fields read, then the text again.
    void OnFontChanged();
    void OnInputChanged();
    void OnSquareClicked();
    void SendTextReady();
    void RefreshTextAfter(FieldCheck check);

    CMakeCBmpWnd* m_pFrame;
    EditorSettings& m_settings;
    TextComposer m_composer;
    CKeyWnd m_wndKey;
    bool m_bKeepInsideOnShow = false;
};
