/*
 * Installs Qt's Simplified Chinese catalogue into the application when the chosen language needs
 * it, and takes it out otherwise. The one owned translator is both the installed catalogue and the
 * flag Translating() reads, so Follow acts only when the wanted state differs from the current
 * one.
 */
#include "app/qt_translation.h"

#include "lang/added_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

constexpr auto kChineseCatalogue = "qtbase_zh_CN.qm";

} // namespace

QtTranslation::~QtTranslation()
{
    Remove();
}

QString QtTranslation::ChineseFile()
{
    const QString name = QString::fromLatin1(kChineseCatalogue);
    // The folder beside the program is searched first, so a shipped catalogue wins over Qt's
    // installed one.
    for (const QString& folder : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QString file = QDir(folder).filePath(name);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

bool QtTranslation::Follow(const LangTable& language)
{
    const bool chinese = IsSimplifiedChinese(language);
    if (chinese == Translating())
        return true;
    // Reaching here means switching: either off Chinese, or on with nothing installed yet.
    Remove();
    if (!chinese)
        return true;
    const QString file = ChineseFile();
    auto translator = std::make_unique<QTranslator>();
    // On failure nothing is installed and Translating() stays false, so a later Follow tries
    // again.
    if (file.isEmpty() || !translator->load(file))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The translator is owned only once it is installed. Remove uninstalls it before freeing it.
    m_translator = std::move(translator);
    return true;
}

void QtTranslation::Remove()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}
