// The main window's picture commands: Load PIC and Save PIC of the screen in the editor, and Import
// of a picture as a floating selection or of an animation's frames as screens.
#include "app/vanecraft_dlg.h"

#include "app/messages.h"
#include "app/vanecraft_app.h"
#include "device/picture_file.h"
#include "device/picture_import.h"
#include "editor/disc_dither.h"
#include "editor/imported_screen.h"
#include "platform/file_dialog.h"

#include <algorithm>

// The dialog starts at "*.PIC" until a picture has been loaded or saved, and at that last path
// afterwards.
FileDialogRequest CVanecraftDlg::PictureDialogRequest(FileDialogRequest::Kind kind, std::u16string_view title) const
{
    return {kind, std::u16string(title), u"PIC File(*.PIC)|*.PIC||", u"PIC",
            m_strPicPath.empty() ? u"*.PIC" : m_strPicPath};
}

void CVanecraftDlg::OnLoadPicture()
{
    EndEditorOperation();
    const CVanecraftApp& app = CVanecraftApp::Instance();
    const auto path =
        CurrentFileDialogs().Ask(PictureDialogRequest(FileDialogRequest::Kind::Open, app.Text(kTxtOpenFile)));
    if (path)
        LoadPicture(*path);
}

void CVanecraftDlg::LoadPicture(const std::u16string& path)
{
    // On failure the remembered path and the editor are left as they were.
    if (!ReadPictureFile(path, m_picData)) {
        ShowError(CVanecraftApp::Instance().Text(kMsgOpenFileError));
        return;
    }
    m_strPicPath = path;
    m_wndMake.View().LoadPicturePixels(m_picData.data(), std::ssize(m_picData));
}

void CVanecraftDlg::OnSavePicture()
{
    // Nothing happens when the dialog's data does not validate or the fan is busy.
    if (!UpdateData(true) || m_fan.IsBusy())
        return;
    const CVanecraftApp& app = CVanecraftApp::Instance();
    // With no screens the user is warned before any file dialog opens.
    if (m_wndList.List().Count() == 0) {
        ShowWarning(app.Text(kMsgNoData));
        return;
    }
    const auto path =
        CurrentFileDialogs().Ask(PictureDialogRequest(FileDialogRequest::Kind::Save, app.Text(kTxtSaveFile)));
    if (!path)
        return;
    if (!WritePictureFile(*path, m_wndList.CurrentScreenColors())) {
        ShowError(app.Text(kMsgWriteFileError));
        return;
    }
    // The path is remembered only after a successful write.
    m_strPicPath = *path;
}

void CVanecraftDlg::OnImportPicture()
{
    const CVanecraftApp& app = CVanecraftApp::Instance();
    const auto path = CurrentFileDialogs().Ask({FileDialogRequest::Kind::Open, std::u16string(app.Text(kTxtImportFile)),
                                                ImportFilter(), u"BMP",
                                                m_strImportPath.empty() ? u"*.Bmp" : m_strImportPath});
    if (path)
        ImportPicture(*path);
}

void CVanecraftDlg::ImportPicture(const std::u16string& path)
{
    // The path is remembered even when the import below fails, so the next dialog starts there.
    m_strImportPath = path;
    const CVanecraftApp& app = CVanecraftApp::Instance();
    const int frameCount = PictureFrameCount(path);
    // Only a picture of several frames asks, with the count in the message. Answering No imports
    // it as one floating picture, like a single-frame picture.
    if (frameCount > 1 && ShowQuestion(app.Text(AddedText::AnimationFrames), MessageButtons::YesNo, {frameCount}) == IDYES) {
        ImportFrames(path, frameCount);
        return;
    }
    CEditCBmpView& view = m_wndMake.View();
    const Rect canvas = view.Editor().CanvasRect();
    // The picture is fitted to the canvas; a null image means it could not be read.
    QImage picture = ::ImportPicture(path, QSize(canvas.Width(), canvas.Height()));
    if (picture.isNull()) {
        ShowError(app.Text(kMsgOpenFileError));
        return;
    }
    // Either way the floating picture shows the LEDs that dropping it where it lands will light.
    const int zoom = view.Editor().Zoom();
    // The import option's Dither setting chooses between dithering and thresholding, both at the
    // editor's current zoom.
    view.PastePicture(app.m_import.Dither() ? DitheredForDisc(picture, zoom) : ThresholdedForDisc(picture, zoom));
}

void CVanecraftDlg::ImportFrames(const std::u16string& path, int frameCount)
{
    const CVanecraftApp& app = CVanecraftApp::Instance();
    ScreenList& list = m_wndList.List();
    // Frames fill screens from the current one on, so room is the number of screens left from
    // there. A negative current index counts as 0, giving kMaxScreens.
    const int room = kMaxScreens - std::max(list.m_nCur, 0);
    const std::vector<QImage> frames = ImportPictureFrames(path, StandardCanvasSize(), room);
    if (frames.empty()) {
        ShowError(app.Text(kMsgOpenFileError));
        return;
    }
    const bool dither = app.m_import.Dither();
    ScreenImporter importer(m_wndMake.m_nPasteMode, g_crBkColor);
    // Each frame is imported over the screen's present LEDs, which are copied out, combined with
    // the frame in the paste mode and background colour, and copied back.
    list.FillScreens(static_cast<int>(frames.size()), [&](int k, std::span<COLORREF, kScreenPixels> screen) {
        const QImage& frame = frames[static_cast<std::size_t>(k)];
        ScreenLeds leds;
        std::ranges::copy(screen, leds.begin());
        // Dithered frames use the default zoom; undithered frames go to the importer as they are.
        leds = importer.Imported(dither ? DitheredForDisc(frame, kDefaultZoom) : frame, leds);
        std::ranges::copy(leds, screen.begin());
    });
    // Frames beyond the limit are said; frames a damaged file does not give were never there.
    if (frameCount > room && static_cast<int>(frames.size()) == room)
        ShowInfo(app.Text(AddedText::FramesSkipped), {kMaxScreens, frameCount - room});
}
