// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

#include "edit/CEditFrame.h"
#include "main/CAboutDlg.h"
#include "main/COptionsSheet.h"
#include "main/CSearchDlg.h"
#include "main/CTrashDlg.h"
#include "main/CTrayFallbackWnd.h"
#include "main/TrayMenu.h"
#include "main_fixture.h"
#include "memo/MemoMenu.h"
#include "platform/ControlNames.h"
#include "platform/CoreTexts.h"
#include "platform/HelpFiles.h"
#include "platform/MenuTable.h"
#include "platform/Translations.h"
#include "text/COleDateTime.h"
#include "text/CoreText.h"

namespace {

// Checks which language the user meets in window texts, messages from the core and manual pages.
// The window tests install translators, build the windows, collect their texts with TextsOf and
// search them for Japanese characters. Translators have to be installed before the windows are
// built, since texts are read right after construction. They belong to the whole application, so
// each test that installs them also has them removed.
bool IsJapanese(QChar c)
{
    // The ranges cover Japanese punctuation and kana, the common ideographs, and the half-width
    // and full-width forms. The last one is needed for half-width kana such as ｵ (U+FF75);
    // full-width Latin letters count as well.
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Widgets whose text is a date text, as the data shared with the other program has it: the format
// codes and their samples.
bool IsData(const QWidget* w)
{
    // Matched by object name, so renaming one of these controls brings its date samples back into
    // the search.
    static const QStringList data { QStringLiteral("comboTimeStamp"), QStringLiteral("comboCalendar"),
        QStringLiteral("labelTimeStampPreview"), QStringLiteral("labelCalendarPreview") };
    return data.contains(w->objectName());
}

void CollectMenu(const QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    for (const QAction* a : menu->actions()) {
        texts << a->text() << a->toolTip() << a->statusTip();
        // Submenus are followed to any depth. Separators only add empty texts, which contain no
        // Japanese.
        if (a->menu())
            CollectMenu(a->menu(), texts);
    }
}

// Every text a window shows: titles, labels, buttons, tabs, list and combo items, menus, tips.
QStringList TextsOf(const QWidget* window)
{
    QStringList texts { window->windowTitle() };
    // findChildren goes through all levels but leaves out the window itself, so that is put in
    // first.
    QList<const QWidget*> widgets { window };
    for (const QWidget* w : window->findChildren<const QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        // Taken before the data check: a date control's tips are still interface text and must be
        // translated.
        texts << w->toolTip() << w->statusTip() << w->windowTitle();
        if (IsData(w))
            continue;
        // Separate tests, not a chain: each cast gives null for another type, and a widget
        // contributes whatever fits. Repeated texts do no harm, as the callers only search the
        // list.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            CollectMenu(menu, texts);
        if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (const QAction* a : bar->actions())
                texts << a->text();
        }
        // Actions attached straight to a widget appear in no menu of its own but can still carry
        // visible text.
        for (const QAction* a : w->actions())
            texts << a->text() << a->toolTip() << a->statusTip();
    }
    return texts;
}

QStringList JapaneseTexts(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        // One Japanese character is enough, so a half-translated text is reported too.
        if (std::any_of(text.begin(), text.end(), IsJapanese))
            found << text;
    }
    return found;
}

void RemoveTranslators()
{
    // findChildren returns its own list, so deleting the translators does not disturb the loop. It
    // reaches those that have the application as parent.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The program's windows, built as the program builds them, each with its texts.
class WindowTextsTest : public MainFrameFixture {
protected:
    void TearDown() override
    {
        // A translator left installed would change the texts of the tests that follow.
        RemoveTranslators();
        MainFrameFixture::TearDown();
    }

    // Uses whatever language is installed when it is called. The texts are copied out, so they
    // outlive the windows, which are destroyed on return. The keys only label failures and
    // lookups.
    std::map<QString, QStringList> WindowTexts()
    {
        std::map<QString, QStringList> texts;
        CEditFrame edit(nullptr);
        texts["edit window"] = TextsOf(&edit);
        COptionsSheet options;
        texts["options sheet"] = TextsOf(&options);
        QMenu tray;
        FillMenu(&tray, TrayMenuTable());
        texts["tray menu"] = TextsOf(&tray);
        // The caller owns the menu it gets, so the pointer deletes it.
        std::unique_ptr<QMenu> note(CreateMemoMenu(nullptr));
        texts["note menu"] = TextsOf(note.get());
        CAboutDlg about;
        texts["version"] = TextsOf(&about);
        CSearchDlg search;
        texts["search"] = TextsOf(&search);
        CTrashDlg trash;
        texts["trash"] = TextsOf(&trash);
        CTrayFallbackWnd fallback;
        texts["fallback window"] = TextsOf(&fallback);
        return texts;
    }
};

TEST_F(WindowTextsTest, EnglishWindowsShowNoJapanese)
{
    InstallTranslators(QStringLiteral("en"));
    const auto texts = WindowTexts();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // texts that were found.
    for (const auto& [window, list] : texts)
        EXPECT_EQ(JapaneseTexts(list), QStringList()) << window.toStdString();
    EXPECT_TRUE(texts.at("edit window").contains(QStringLiteral("Edit Note")));
    EXPECT_TRUE(texts.at("tray menu").contains(QStringLiteral("New Note from Clipboard")));
    EXPECT_TRUE(texts.at("note menu").contains(QStringLiteral("Always on Top")));
    EXPECT_TRUE(texts.at("note menu").contains(QStringLiteral("Lock Position")));
    EXPECT_TRUE(texts.at("options sheet").contains(QStringLiteral("Options")));
    // The edit window's calendar header shows the current month, so the expected name is worked
    // out from today's date: in May some text must end in two spaces and "May".
    const QString month = QLocale(QLocale::English).monthName(
        COleDateTime::GetCurrentTime().GetMonth(), QLocale::ShortFormat);
    EXPECT_TRUE(std::any_of(texts.at("edit window").begin(), texts.at("edit window").end(),
        [&](const QString& t) { return t.endsWith(QStringLiteral("  ") + month); }))
        << "no calendar header ending in " << month.toStdString();
    // Qt's own buttons follow the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(WindowTextsTest, JapaneseWindowsKeepTheirTexts)
{
    // The positive checks below need the windows to keep their own Japanese wording under this
    // language.
    InstallTranslators(QStringLiteral("ja"));
    const auto texts = WindowTexts();
    EXPECT_TRUE(texts.at("edit window").contains(QStringLiteral("編集")));
    EXPECT_TRUE(texts.at("tray menu").contains(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞから作成")));
    EXPECT_TRUE(texts.at("note menu").contains(QStringLiteral("常に前面表示")));
    EXPECT_TRUE(texts.at("options sheet").contains(QStringLiteral("ｵﾌﾟｼｮﾝ")));
    // qtbase_ja: the standard buttons are Japanese, as before.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}

TEST(Translations, LanguageFromTheUsersLanguages)
{
    // The first entry that is Japanese or English decides, whatever its region or separator.
    // French before Japanese therefore gives "ja", while English before Japanese gives "en". With
    // neither, or with an empty list, the result is "en".
    const struct {
        QStringList languages;
        const char* expected;
    } cases[] = {
        { { QStringLiteral("ja-JP") }, "ja" },
        { { QStringLiteral("ja_JP") }, "ja" },
        { { QStringLiteral("en-GB") }, "en" },
        { { QStringLiteral("de-DE") }, "en" },
        { { QStringLiteral("fr-FR"), QStringLiteral("ja-JP") }, "ja" },
        { { QStringLiteral("en-US"), QStringLiteral("ja-JP") }, "en" },
        { { QStringLiteral("C") }, "en" },
        { {}, "en" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiLanguageOf(c.languages), QLatin1String(c.expected)) << c.languages.join(',').toStdString();
}

TEST(Translations, CoreTextsAreTranslatedByTheirTemplate)
{
    InstallTranslators(QStringLiteral("en"));
    const std::string plain = CORE_TRANSLATE_NOOP("CoreText", "通常のファイルではありません");
    // FillCoreText puts 7 in the place of %1 and keeps the Japanese wording. The translation has
    // only this finished text to work from, so it must recognise the template around the 7 and
    // carry the number over.
    const std::string filled
        = FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "番号 %1 はクラスではありません"), { "7" });
    // A nested one: the inner text is translated too, and an argument's "%2" stays as it is.
    const std::string inner = FillCoreText("%1: %2", { "ファイルを開けません", "No such file" });
    const std::string nested = FillCoreText(
        CORE_TRANSLATE_NOOP("CoreText", "ﾊﾞｯｸｱｯﾌﾟ元を読めません: %1: %2"), { "/tmp/a%2.dat", inner });
    // Filling translates nothing, even with English installed. The "%2" inside the path was not
    // taken for a placeholder, so the second argument landed only at the template's own %2.
    EXPECT_EQ(nested, "ﾊﾞｯｸｱｯﾌﾟ元を読めません: /tmp/a%2.dat: ファイルを開けません: No such file");
    EXPECT_EQ(TranslateCoreText(plain), QStringLiteral("not a regular file"));
    EXPECT_EQ(TranslateCoreText(filled), QStringLiteral("number 7 is not a class"));
    EXPECT_EQ(TranslateCoreText(nested),
        QStringLiteral("cannot read the file to back up: /tmp/a%2.dat: cannot open the file: No such file"));
    // A text that matches no template passes through unchanged.
    EXPECT_EQ(TranslateCoreText("something else"), QStringLiteral("something else"));
    // This test has no fixture to clean up after it. Without translators the same call must return
    // the original wording.
    RemoveTranslators();
    EXPECT_EQ(TranslateCoreText(nested), QString::fromStdString(nested));
}

// A manual with an English edit page but no English options page.
TEST(Translations, HelpOpensThePageOfTheInterfaceLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("en")));
    // Opening for writing is enough to create each page; only its existence matters, so the files
    // stay empty.
    for (const char* name : { "index.html", "edit.html", "options.html", "en/index.html", "en/edit.html" }) {
        QFile page(QDir(dir.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    // The language's own page is preferred, then the page of that name at the top. A missing page
    // leads to the index and loses its fragment: "missing.html#x" gives "en/index.html". A name
    // that climbs out with ".." is treated as missing, and such a language is ignored in favour of
    // the top level.
    const struct {
        const char* page;
        const char* language;
        const char* expected;
    } cases[] = {
        { "edit.html#alarm", "en", "en/edit.html#alarm" },
        { "options.html#hotkey", "en", "options.html#hotkey" },
        { "edit.html#alarm", "ja", "edit.html#alarm" },
        { "missing.html#x", "en", "en/index.html" },
        { "missing.html", "ja", "index.html" },
        { "../edit.html", "en", "en/index.html" },
        { "edit.html", "../en", "edit.html" },
    };
    for (const auto& c : cases) {
        const QUrl url = ManualPageUrl(dir.path(), QLatin1String(c.page), QLatin1String(c.language));
        // The temporary folder's name changes on each run, so the path is made relative to it.
        // toLocalFile leaves out the fragment, which is therefore added again for the comparison.
        QString got = QDir(dir.path()).relativeFilePath(url.toLocalFile());
        if (url.hasFragment())
            got += QLatin1Char('#') + url.fragment();
        EXPECT_EQ(got, QLatin1String(c.expected)) << c.page << " " << c.language;
    }
}

} // namespace
