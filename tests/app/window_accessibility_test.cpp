// What a screen reader finds in the window: a name for every control it can
// reach, captions tied to their boxes, list entries without their padding.
#include <set>

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QTest>

#include "app/control_widgets.h"
#include "ui/kana_buttons.h"
#include "window_test_case.h"

using namespace sumetora;
using namespace sumetora::app;
using namespace Qt::StringLiterals;

namespace {

QString accessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

}  // namespace

class WindowAccessibilityTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void everyShownControlHasANameOfItsOwn()
    {
        std::set<QString> names;
        const auto takeName = [&names](QObject* object, const QString& control) {
            const QString name = accessibleName(object);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control));
            QVERIFY2(names.insert(name).second, qPrintable(control + u" shares the name "_s + name));
        };
        takeName(fixture().searchBackdrop(), qtString(kSearchBackdrop.name));
        for (const ControlLayout& row : kLayout) {
            QWidget* widget = fixture().widget(row.id);
            if (!widget->isVisible())
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                // A label without a caption shows nothing, and a screen reader passes over it.
                if (label->text().isEmpty()) {
                    QVERIFY(accessibleName(label).isEmpty());
                    continue;
                }
                // A caption speaks for its box, whose name it may share.
                if (label->buddy())
                    continue;
            }
            takeName(widget, qtString(ui::controlRow(row.id).name));
        }
        QAccessibleInterface* menuBar = QAccessible::queryAccessibleInterface(fixture().window().menuBar());
        for (int i = 0; i < menuBar->childCount(); ++i)
            takeName(menuBar->child(i)->object(), u"menu entry %1"_s.arg(i));
        QVERIFY(names.contains(u"使い方(H)"_s));
    }

    void boxesAreCalledByTheirCaptionsAndKanaButtonsByTheirKana()
    {
        int captioned = 0;
        for (const ControlLayout& row : kLayout) {
            if (!row.captionOf)
                continue;
            auto* label = qobject_cast<QLabel*>(fixture().widget(row.id));
            QWidget* box = fixture().widget(*row.captionOf);
            QCOMPARE(label->buddy(), box);
            if (row.id != ui::ControlId::queryPrompt) {  // the prompt says what to type, not what the box holds
                QString caption = label->text();
                QCOMPARE(accessibleName(box), caption.remove(u'\u3000'));
            }
            ++captioned;
            // The screen reader learns which caption belongs to the box.
            QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(label);
            const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
            const auto byThisLabel = [labelInterface](const auto& relation) {
                return relation.first == labelInterface;
            };
            QVERIFY2(std::ranges::any_of(relations, byThisLabel), ui::controlRow(row.id).name.data());
        }
        QCOMPARE(captioned, 12);  // the eleven captions and the search prompt

        for (const auto& [button, file] : ui::kKanaButtons)
            QCOMPARE(accessibleName(fixture().widget(button.id)),
                     QString(QChar(file.firstKana)) + QChar(file.lastKana));
        QCOMPARE(accessibleName(fixture().widget(ui::ControlId::searchButton)), u"検索"_s);
    }

    void listEntriesAreReadWithoutTheirPadding()
    {
        auto* list1 = qobject_cast<QListView*>(fixture().widget(ui::ControlId::namesList));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(list1)->tableInterface();
        QVERIFY(table);
        for (int row = 0; row < 3; ++row) {
            const QString name = QString::fromStdU16String(std::u16string(test::kListedNames[row]));
            QVERIFY(list1->model()->index(row, 0).data().toString().startsWith(name + u' '));  // shown padded
            QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name), name);
        }
    }

    // A result entry is wider than its list: its tooltip shows it whole.
    void aResultEntryShowsWholeInItsTooltip()
    {
        fixture().controls().menuItem(ui::ControlId::nameSearchItem).click();
        fixture().controls().textBox(ui::ControlId::queryBox).setText(u"足利尊氏");
        fixture().controls().button(ui::ControlId::searchButton).click();
        const QModelIndex entry =
            qobject_cast<QListView*>(fixture().widget(ui::ControlId::resultsList))->model()->index(0, 0);
        const QString tip = entry.data(Qt::ToolTipRole).toString();
        QCOMPARE(tip, entry.data().toString());
        QVERIFY2(tip.startsWith(u"足利尊氏"_s) && tip.endsWith(u"あい"_s), qPrintable(tip));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
