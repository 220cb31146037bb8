// Help where it is needed: grey words in the uncaptioned boxes, the query
// box's tooltip, both read by screen readers, the find keys, and the usage
// page of F1.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/application_setup.h"
#include "app/usage_page.h"
#include "ui/query_help.h"
#include "window_fixture.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

// The description a screen reader reads for the widget, next to its name.
QString accessibleDescription(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Walks every fragment of every block and returns the first one's image format, or a default
// format when there is none, which isValid then rejects.
QTextImageFormat firstPicture(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                return fragment.fragment().charFormat().toImageFormat();
    return {};
}

}  // namespace

class WindowHelpTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test, with the setup the program itself applies to its application.
    void initTestCase() { setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    // Each test gets a window and temporary folders of its own, dropped in cleanup.
    void init() { fixture_ = std::make_unique<test::WindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void theUncaptionedBoxesShowAGreyWordThatScreenReadersReadToo()
    {
        // Each box without a caption shows its word as grey text, and the same word is its
        // accessible description.
        const std::pair<ui::ControlId, QString> boxes[] = {{ui::ControlId::categoryBox, u"区分"_s},
                                                           {ui::ControlId::readingBox, u"読み"_s},
                                                           {ui::ControlId::nameBox, u"名前"_s}};
        for (const auto& [id, word] : boxes) {
            auto* box = qobject_cast<QLineEdit*>(fixture_->widget(id));
            QCOMPARE(box->placeholderText(), word);
            QCOMPARE(accessibleDescription(box), word);
        }
        // The birthplace box shows no grey word.
        QCOMPARE(qobject_cast<QLineEdit*>(fixture_->widget(ui::ControlId::birthplaceBox))->placeholderText(),
                 QString());
    }

    void theQueryBoxTooltipFollowsTheModeAndIsItsDescription()
    {
        QWidget* query = fixture_->widget(ui::ControlId::queryBox);
        // In reading mode the tooltip is that mode's query help, which mentions the [!..] pattern.
        QCOMPARE(query->toolTip(), QString::fromStdU16String(ui::queryHelp(SearchMode::reading)));
        QVERIFY(query->toolTip().contains(u"[!..]"_s));
        QCOMPARE(accessibleDescription(query), query->toolTip());
        // A switch to phrase search changes the tooltip, and the description follows it.
        fixture_->controls().menuItem(ui::ControlId::phraseSearchItem).click();
        QCOMPARE(query->toolTip(), QString::fromStdU16String(ui::queryHelp(SearchMode::phrase)));
        QCOMPARE(accessibleDescription(query), query->toolTip());
    }

    void ctrlFAndCtrlLPutTheFocusInTheQueryBoxWithItsTextSelected()
    {
        auto* query = qobject_cast<QLineEdit*>(fixture_->widget(ui::ControlId::queryBox));
        fixture_->controls().textBox(ui::ControlId::queryBox).setText(u"あしかが");
        for (const Qt::Key key : {Qt::Key_F, Qt::Key_L}) {
            // The focus starts in List1 with nothing selected in the query box, so each key has to
            // both move the focus and select.
            fixture_->widget(ui::ControlId::namesList)->setFocus();
            query->deselect();
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), query);
            QCOMPARE(query->selectedText(), u"あしかが"_s);
        }
        // Already there, with the cursor inside the text.
        query->setCursorPosition(2);
        // Ctrl+F with the focus already there still selects the whole text, not just the part
        // after the cursor at 2.
        QTest::keyClick(query, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(query->selectedText(), u"あしかが"_s);
    }

    void f1ShowsTheUsagePageOnce()
    {
        // A second F1 must not open a second page: exactly one UsagePage child is expected.
        for (int press = 0; press < 2; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        const auto pages = fixture_->window().findChildren<UsagePage*>();
        QCOMPARE(pages.size(), 1);
        UsagePage* page = pages.first();
        // The page may show only after later events, so this waits for it.
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), u"使い方"_s);
        const QString text = page->text()->toPlainText();
        for (const QString& word : {u"読み検索"_s, u"[!..]"_s, u"元に戻す"_s})
            QVERIFY2(text.contains(word), qPrintable(word));
        // The page's one picture, the timeline's, comes from the program's resources.
        const QTextImageFormat picture = firstPicture(*page->text()->document());
        QVERIFY(picture.isValid());
        // A non-null resource means the picture's name resolves to an image the page can load.
        QVERIFY(!page->text()->loadResource(QTextDocument::ImageResource, QUrl(picture.name())).isNull());
    }

private:
    std::unique_ptr<test::WindowFixture> fixture_;
};

QTEST_MAIN(WindowHelpTest)
#include "window_help_test.moc"
