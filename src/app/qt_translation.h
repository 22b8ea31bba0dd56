#pragma once

#include "lang/lang_table.h"

#include <QString>
#include <QTranslator>

#include <memory>

// Qt's own texts (the buttons of the message boxes, the file dialogs) in the language the user
// chose: Simplified Chinese from Qt's installed translations, Qt's English for every other
// language. The translation is installed into the running application and taken out again when
// the language changes or this object ends.
class QtTranslation {
public:
    QtTranslation() = default;
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // False when the language wants a translation that is not installed; Qt then speaks English.
    bool Follow(const LangTable& language);
    bool Translating() const { return m_translator != nullptr; }

    // The file of Qt's Simplified Chinese texts: beside the program in "translations" when it was
    // shipped so, otherwise where Qt's installation keeps its translations. Empty when neither has it.
    static QString ChineseFile();

private:
    void Remove();

    std::unique_ptr<QTranslator> m_translator;
};
