#pragma once

#include "device/transfer_progress.h"
#include "lang/lang_table.h"

#include <string>

// The words on the progress bar of a send: the share sent and, while chunks are still to go, the
// time left as minutes and seconds ("37%, 0:22 left"); empty for the empty bar.
std::u16string TransferProgressText(const LangTable& language, const TransferProgress& progress);
