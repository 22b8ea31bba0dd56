/*
 * Supplies the English and Simplified Chinese wording of texts the language tables lack and picks
 * the right one for a language. A switch maps each AddedText to its pair. Simplified Chinese is
 * chosen when the language table's name says so, and English for every other language. The
 * placeholders are printf-style and appear in the same number and order in both wordings, so one
 * set of arguments serves either language.
 */
#include "lang/added_texts.h"

#include "lang/languages.h"

namespace {

// Both views point at string literals, which have static storage duration, so the views returned
// by AddedTextOf stay valid for the whole run.
struct Texts {
    std::u16string_view english;
    std::u16string_view chinese;
};

// The switch has no default case.
Texts TextsOf(AddedText text)
{
    switch (text) {
    // Messages for files dropped onto the window, one for each reason a drop is refused.
    case AddedText::DropSeveralFiles:
        return {u"Please drop one file at a time.", u"一次只能拖放一个文件。"};
    case AddedText::DropFolder:
        return {u"A folder cannot be opened. Please drop a file.", u"不能打开文件夹,请拖放一个文件。"};
    case AddedText::DropUnknownKind:
        return {u"Only a project file (.Bin), a picture file (.PIC) or a picture to import can be dropped.",
                u"只能拖放项目文件(.Bin)、图片文件(.PIC)或可导入的图片。"};
    case AddedText::DropRemoteFile:
        return {u"Only files on this computer can be dropped.", u"只能拖放本机上的文件。"};
    case AddedText::RecentProjectMissing:
        // The %s takes a single string, in both languages.
        return {u"The project no longer exists and was removed from the recent projects:\n%s",
                u"项目文件已不存在,已从最近的项目中移除:\n%s"};
    case AddedText::RecentProjects:
        // The recent-projects texts are short labels; the bracketed one is a placeholder entry
        // that takes no arguments.
        return {u"Recent projects", u"最近的项目"};
    case AddedText::NoRecentProjects:
        return {u"(No recent projects)", u"(没有最近的项目)"};
    case AddedText::ImportOptions:
        return {u"Import options", u"导入选项"};
    case AddedText::DitherPictures:
        return {u"Dither imported pictures (keeps shades and photographs recognisable)",
                u"导入图片时抖动处理(保留渐变和照片的细节)"};
    case AddedText::AnimationFrames:
        // The two %d markers in FramesSkipped below come in the same order in both languages.
        return {u"The picture holds %d frames. Put them into the screens from the current one on, one frame to a "
                u"screen?\n(No imports the first frame alone.)",
                u"图片包含 %d 帧。是否从当前屏幕起每帧放入一个屏幕?\n(选择“否”只导入第一帧。)"};
    case AddedText::FramesSkipped:
        return {u"Only %d screens fit: %d frames were skipped.", u"最多只能有 %d 个屏幕:跳过了 %d 帧。"};
    case AddedText::TextInputTitle:
        // In the input menu texts, & marks the keyboard mnemonic letter. The Chinese wording shows
        // that letter in parentheses after the word, and for Cut that letter is X rather than the
        // English t.
        return {u"Text input", u"文本输入"};
    case AddedText::InputUndo:
        return {u"&Undo", u"撤消(&U)"};
    case AddedText::InputRedo:
        return {u"&Redo", u"重复(&R)"};
    case AddedText::InputCut:
        return {u"Cu&t", u"剪切(&X)"};
    case AddedText::InputCopy:
        return {u"&Copy", u"复制(&C)"};
    case AddedText::InputPasteGraphics:
        return {u"&Paste Character Pictures", u"粘贴字符图形(&P)"};
    case AddedText::InputPasteText:
        return {u"Paste as &Text", u"粘贴自文本(&T)"};
    case AddedText::InputDelete:
        return {u"&Delete", u"删除(&D)"};
    case AddedText::InputSelectAll:
        return {u"Select &All", u"全选(&A)"};
    case AddedText::CharacterCannotBeShown:
        return {u"This character cannot be shown in the text.", u"此字符无法在文本中显示。"};
    case AddedText::SpinPreviewTitle:
        // The preview dialog's labels take no arguments.
        return {u"Spin preview", u"旋转预览"};
    case AddedText::SpinPreviewPlay:
        return {u"Play", u"播放"};
    case AddedText::SpinPreviewPause:
        return {u"Pause", u"暂停"};
    case AddedText::SpinPreviewStepBack:
        return {u"Previous screen", u"上一屏"};
    case AddedText::SpinPreviewStepForward:
        return {u"Next screen", u"下一屏"};
    case AddedText::SpinPreviewRate:
        return {u"Screens per second", u"每秒屏数"};
    case AddedText::RecoverWork:
        // Both languages take two strings in the same order; UnsavedWork and UnknownTime below
        // read as short fragments.
        return {u"Spinvane did not close properly. Recover the work of %s (%s)?",
                u"Spinvane 上次未正常关闭。是否恢复 %s 的工作（%s）？"};
    case AddedText::UnsavedWork:
        return {u"unsaved", u"未保存"};
    case AddedText::UnknownTime:
        return {u"unknown time", u"时间未知"};
    case AddedText::KeptWorkScreens:
        // KeptWorkScreens takes one number, and KeptWorkDiscarded is a bare word.
        return {u"screens: %d", u"屏幕数:%d"};
    case AddedText::KeptWorkDiscarded:
        return {u"discarded", u"已丢弃"};
    case AddedText::RecoverUnsavedWork:
        return {u"Recover unsaved work…", u"恢复未保存的工作…"};
    case AddedText::RecoveryListTitle:
        return {u"Recover unsaved work", u"恢复未保存的工作"};
    case AddedText::RecoveryListAtStart:
        // Long texts are split into adjacent literals, which the compiler joins into one string.
        return {u"Spinvane did not close properly. This work was not saved; recover it, keep it for later or discard "
                u"it (discarded work is kept for a week):",
                u"Spinvane 上次未正常关闭。以下工作尚未保存;可以恢复、留待以后或丢弃(丢弃的工作保留一周):"};
    case AddedText::RecoveryListAnyTime:
        return {u"Work kept by the recovery copies, with the work discarded in the last week:",
                u"恢复副本保存的工作,以及最近一周内丢弃的工作:"};
    case AddedText::RecoveryListEmpty:
        return {u"No unsaved work is kept.", u"没有保存任何未保存的工作。"};
    case AddedText::RecoveryRecover:
        // These button labels also carry & mnemonics, shown in parentheses in the Chinese wording.
        return {u"&Recover", u"恢复(&R)"};
    case AddedText::RecoveryKeep:
        return {u"&Keep for later", u"留待以后(&K)"};
    case AddedText::RecoveryDiscard:
        return {u"&Discard", u"丢弃(&D)"};
    case AddedText::RecoveryFolderIsLink:
        // Every recovery-folder message takes the folder first; RecoveryFolderUnusable and
        // RecoveryCopyNotWritten take a second string after it.
        return {u"Unsaved work is not protected: the recovery folder %s is a symbolic link, so no recovery copies "
                u"are kept in it.",
                u"未保存的工作没有受到保护:恢复文件夹 %s 是符号链接,因此不在其中保存恢复副本。"};
    case AddedText::RecoveryFolderOfAnotherUser:
        return {u"Unsaved work is not protected: the recovery folder %s belongs to another user, so no recovery "
                u"copies are kept in it.",
                u"未保存的工作没有受到保护:恢复文件夹 %s 属于其他用户,因此不在其中保存恢复副本。"};
    case AddedText::RecoveryFolderUnusable:
        return {u"Unsaved work is not protected: the recovery folder %s cannot be used (%s).",
                u"未保存的工作没有受到保护:无法使用恢复文件夹 %s(%s)。"};
    case AddedText::RecoveryCopyNotWritten:
        return {u"Unsaved work is not protected: the recovery copy cannot be written to %s (%s). It is tried again "
                u"at the next change and every 30 seconds.",
                u"未保存的工作没有受到保护:无法写入恢复副本 %s(%s)。将在下次更改时以及每 30 秒重试一次。"};
    case AddedText::FileIsFolder:
        // The file-kind texts are lower-case phrases without a final stop, each worded to read as
        // a reason.
        return {u"a folder, not a file", u"是文件夹,不是文件"};
    case AddedText::FileIsFifo:
        return {u"a named pipe (FIFO), not a file", u"是命名管道(FIFO),不是文件"};
    case AddedText::FileIsCharacterDevice:
        return {u"a character device, not a file", u"是字符设备,不是文件"};
    case AddedText::FileIsBlockDevice:
        return {u"a block device, not a file", u"是块设备,不是文件"};
    case AddedText::FileIsSocket:
        return {u"a socket, not a file", u"是套接字,不是文件"};
    case AddedText::FileIsSpecial:
        return {u"not a regular file", u"不是普通文件"};
    case AddedText::FileEmpty:
        return {u"the file is empty", u"文件是空的"};
    case AddedText::FileNotPicture:
        return {u"not a picture", u"不是图片"};
    case AddedText::FileNotScreenPicture:
        // The byte range is part of the wording itself, not a placeholder.
        return {u"not a screen's picture file (.PIC, 1024 to 65536 bytes)", u"不是屏幕图片文件(.PIC,1024 至 65536 字节)"};
    case AddedText::PictureCutShort:
        return {u"the picture is cut short: the file ends before the picture does",
                u"图片不完整:文件在图片结束之前就结束了"};
    case AddedText::PictureDamaged:
        return {u"the picture is damaged: %s", u"图片已损坏:%s"};
    case AddedText::PictureTooLarge:
        // Takes four numbers in the same order in both languages: the picture's width and height,
        // then the largest width and height.
        return {u"the picture is %d x %d pixels; at most %d x %d can be imported",
                u"图片为 %d x %d 像素,最多只能导入 %d x %d 像素"};
    case AddedText::FanAccessDenied:
        // The message takes no arguments; it names the group fix only in words.
        return {u"The fan is connected, but this user may not open it. To allow it, install the udev rule "
                u"70-spinvane.rules (the package puts it into /usr/lib/udev/rules.d) and plug the fan in again, "
                u"or add this user to the group that owns the fan's /dev/hidraw node.",
                u"风扇已连接,但当前用户无权打开它。若要允许,请安装 udev 规则 70-spinvane.rules"
                u"(软件包会将其装入 /usr/lib/udev/rules.d)后重新插入风扇,或将此用户加入拥有风扇的 "
                u"/dev/hidraw 设备节点的用户组。"};
    case AddedText::CancelSend:
        return {u"Cancel", u"取消"};
    case AddedText::SendProgress:
        // %% prints a literal percent sign after the number; the %s follows it in both languages.
        return {u"%d%%, %s left", u"%d%%,剩余 %s"};
    case AddedText::SendProgressDone:
        return {u"%d%%", u"%d%%"};
    case AddedText::SendStopped:
        return {u"Sending was stopped. The fan holds only part of the screens: send again to give it the whole "
                u"set.",
                u"发送已停止。风扇只收到了部分屏幕:请重新发送,以传送全部屏幕。"};
    case AddedText::StopSendingAndExit:
        return {u"Stop sending and exit?", u"停止发送并退出?"};
    case AddedText::AboutTitle:
        // The title takes no argument.
        return {u"About Spinvane", u"关于 Spinvane"};
    case AddedText::AboutWhat:
        return {u"An editor for the pictures that a rotating LED display fan shows: draw its screens on a "
                u"picture of the disc and send them to the fan over USB.",
                u"旋转 LED 显示风扇的图片编辑器:在圆盘图上绘制风扇的屏幕,并通过 USB 发送给风扇。"};
    case AddedText::AboutVersion:
        // The %s takes the version as a string.
        return {u"Version %s", u"版本 %s"};
    case AddedText::AboutLicences:
        // The two %s take the library versions, first Qt's and then hidapi's.
        return {u"Spinvane is free software under the MIT License: anyone may use, copy, change and pass it "
                u"on, keeping its copyright and licence notice. It is built with Qt %s, used under the GNU "
                u"Lesser General Public License version 3, and with hidapi %s, used under its BSD licence "
                u"(hidapi may be used under the GNU General Public License version 3, a BSD licence or its "
                u"original licence, at the user's choice).",
                u"Spinvane 是依据 MIT 许可证发布的自由软件:任何人都可以使用、复制、修改和分发它,但须保留其版权"
                u"和许可声明。本程序使用 Qt %s 构建,依据 GNU 宽通用公共许可证第 3 版使用;并使用 hidapi %s,依据其 BSD "
                u"许可证使用(hidapi 可由用户任选 GNU 通用公共许可证第 3 版、BSD 许可证或其原始许可证)。"};
    }
    // Reached only for a value outside the listed cases; it yields empty views in both languages.
    return {};
}

} // namespace

bool IsSimplifiedChinese(const LangTable& language)
{
    // Decided solely by the name text of the language table.
    return IsSimplifiedChineseName(language.Text(kTxtLanguageName));
}

std::u16string_view AddedTextOf(const LangTable& language, AddedText text)
{
    const Texts texts = TextsOf(text);
    // Every language that is not Simplified Chinese gets English.
    return IsSimplifiedChinese(language) ? texts.chinese : texts.english;
}
