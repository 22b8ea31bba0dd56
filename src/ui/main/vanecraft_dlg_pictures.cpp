// The main window's picture commands: Load PIC and Save PIC of the screen in the editor, and Import
// of a picture as a floating selection or of an animation's frames as screens.
#include "ui/main/vanecraft_dlg.h"

#include "app/vanecraft_app.h"
#include "device/picture_file.h"
#include "device/picture_import.h"
#include "editor/disc_dither.h"
#include "editor/imported_screen.h"
#include "lang/file_messages.h"
#include "lang/messages.h"
#include "platform/file_dialog.h"

#include <algorithm>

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
    if (const FileProblem problem = ReadPictureFile(path, m_picData); !problem.Ok()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgOpenFileError, path, problem);
        return;
    }
    m_strPicPath = path;
    m_wndMake.View().LoadPicturePixels(m_picData.data(), std::ssize(m_picData));
}

void CVanecraftDlg::OnSavePicture()
{
    if (!UpdateData(true) || m_fan.IsBusy())
        return;
    const CVanecraftApp& app = CVanecraftApp::Instance();
    if (m_project.Count() == 0) {
        ShowWarning(app.Text(kMsgNoData));
        return;
    }
    const auto path =
        CurrentFileDialogs().Ask(PictureDialogRequest(FileDialogRequest::Kind::Save, app.Text(kTxtSaveFile)));
    if (!path)
        return;
    if (const FileProblem problem = WritePictureFile(*path, m_project.CurrentScreenColors()); !problem.Ok()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgWriteFileError, *path, problem);
        return;
    }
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

// A picture that cannot be imported whole is refused with the reason, before anything changes:
// importing the part a damaged file gives would put a picture on the disc the user never made.
void CVanecraftDlg::ImportPicture(const std::u16string& path)
{
    m_strImportPath = path;
    const CVanecraftApp& app = CVanecraftApp::Instance();
    PictureFile file(path);
    if (!file.Problem().Ok()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgOpenFileError, path, file.Problem());
        return;
    }
    const int frameCount = file.FrameCount();
    if (frameCount > 1 && ShowQuestion(app.Text(AddedText::AnimationFrames), MessageButtons::YesNo, {frameCount}) == IDYES) {
        ImportFrames(file, path);
        return;
    }
    CEditCBmpView& view = m_wndMake.View();
    const Rect canvas = view.Editor().CanvasRect();
    QImage picture = file.Still(QSize(canvas.Width(), canvas.Height()));
    if (picture.isNull()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgOpenFileError, path, file.Problem());
        return;
    }
    // Either way the floating picture shows the LEDs that dropping it where it lands will light.
    const DiscDitherer& disc = ImportDisc(view.Editor().Zoom());
    view.PastePicture(app.m_import.Dither() ? disc.ForDisc(picture) : disc.Thresholded(picture));
}

void CVanecraftDlg::ImportFrames(PictureFile& file, const std::u16string& path)
{
    const CVanecraftApp& app = CVanecraftApp::Instance();
    ScreenList& list = m_wndList.List();
    const int frameCount = file.FrameCount();
    const int room = kMaxScreens - std::max(list.m_nCur, 0);
    const std::vector<QImage> frames = file.Frames(StandardCanvasSize(), room);
    if (!file.Problem().Ok() || frames.empty()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgOpenFileError, path, file.Problem());
        return;
    }
    const DiscDitherer* ditherer = app.m_import.Dither() ? &ImportDisc(kDefaultZoom) : nullptr;
    const EditorSettings& settings = m_wndMake.Settings();
    ScreenImporter importer(settings.PasteMode(), settings.BackgroundColour());
    list.FillScreens(static_cast<int>(frames.size()), [&](int k, std::span<COLORREF, kScreenPixels> screen) {
        const QImage& frame = frames[static_cast<std::size_t>(k)];
        ScreenLeds leds;
        std::ranges::copy(screen, leds.begin());
        leds = importer.Imported(ditherer ? ditherer->ForDisc(frame) : frame, leds);
        std::ranges::copy(leds, screen.begin());
    });
    if (frameCount > room)
        ShowInfo(app.Text(AddedText::FramesSkipped), {kMaxScreens, frameCount - room});
}

const DiscDitherer& CVanecraftDlg::ImportDisc(int zoom)
{
    if (!m_importDisc || m_importDisc->Zoom() != zoom)
        m_importDisc = std::make_unique<DiscDitherer>(zoom);
    return *m_importDisc;
}
