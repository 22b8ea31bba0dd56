#pragma once

#include "lang/lang_table.h"

#include <string_view>

// Messages of the program's own that have no entry in the language blocks: built in for English
// and Simplified Chinese, never read from or written to the settings file, so the file keeps its
// layout. Every language other than Simplified Chinese shows the English ones.
enum class AddedText {
    DropSeveralFiles,
    DropFolder,
    DropUnknownKind,
    DropRemoteFile,
    RecentProjectMissing,
    RecentProjects,
    NoRecentProjects,
    ImportOptions,
    DitherPictures,
    AnimationFrames,
    FramesSkipped,
    TextInputTitle,
    InputUndo,
    InputRedo,
    InputCut,
    InputCopy,
    InputPasteGraphics,
    InputPasteText,
    InputDelete,
    InputSelectAll,
    CharacterCannotBeShown,
    SpinPreviewTitle,
    SpinPreviewPlay,
    SpinPreviewPause,
    SpinPreviewStepBack,
    SpinPreviewStepForward,
    SpinPreviewRate,
    RecoverWork,
    UnsavedWork,
    UnknownTime,
    KeptWorkScreens,
    KeptWorkDiscarded,
    RecoverUnsavedWork,
    RecoveryListTitle,
    RecoveryListAtStart,
    RecoveryListAnyTime,
    RecoveryListEmpty,
    RecoveryRecover,
    RecoveryKeep,
    RecoveryDiscard,
    RecoveryFolderIsLink,
    RecoveryFolderOfAnotherUser,
    RecoveryFolderUnusable,
    RecoveryCopyNotWritten,
    FileIsFolder,
    FileIsFifo,
    FileIsCharacterDevice,
    FileIsBlockDevice,
    FileIsSocket,
    FileIsSpecial,
    FileEmpty,
    FileNotPicture,
    FileNotScreenPicture,
    PictureCutShort,
    PictureDamaged,
    PictureTooLarge,
    FanAccessDenied,
    CancelSend,
    SendProgress,
    SendProgressDone,
    SendStopped,
    StopSendingAndExit,
    AboutTitle,
    AboutWhat,
    AboutVersion,
    AboutLicences,
};

// Simplified Chinese is the language named as the built-in one ("简体中文", case aside), whether
// it is the built-in block or a section of the settings file under that name.
bool IsSimplifiedChinese(const LangTable& language);

std::u16string_view AddedTextOf(const LangTable& language, AddedText text);
