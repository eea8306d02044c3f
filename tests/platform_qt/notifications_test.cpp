/*
 * Sends notifications by operation name through a small tree of items and checks which receivers
 * ran, in which order and with what argument. Receivers append a line to one shared list, reached
 * through Calls, and the fixture empties it before each test. The fixture also captures the log,
 * since an operation nobody has must pass without a message.
 */
#include "platform/log.h"
#include "platform/notifications.h"

#include <QQuickItem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Views with operations of several shapes; each records "<objectName>.<operation>(<arg>)".
class Receiver : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    // Q_INVOKABLE enters the method in Qt's meta-object, which is what makes it callable by a name
    // given as text.
    Q_INVOKABLE void ShowMenu() { Record("ShowMenu", ""); }
    Q_INVOKABLE void CellSelected(int cell) { Record("CellSelected", std::to_string(cell)); }
    Q_INVOKABLE void SetBackColor(const QVariant& value) { Record("SetBackColor", value.toString().toStdString()); }
    // The same name with and without an argument.
    Q_INVOKABLE void KeyPressed() { Record("KeyPressed", "none"); }
    Q_INVOKABLE void KeyPressed(int key) { Record("KeyPressed", std::to_string(key)); }

signals:
    // Signals are never run as operations.
    void HideMenu();

protected:
    void Record(const char* operation, const std::string& arg) {
        Calls().push_back(objectName().toStdString() + "." + operation + "(" + arg + ")");
    }
};

// A view that has none of the operations.
class Bystander : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;
};

// sender → bystander → middle → top
class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        Calls().clear();
        top.setObjectName("top");
        middle = Named<Receiver>("middle", &top);
        bystander = Named<Bystander>("bystander", middle);
        sender = Named<Receiver>("sender", bystander);
        // Lines of every level are collected, so the later check for an empty list also catches
        // mere information.
        previousSink = Log::SetSink([this](Log::Level, const std::string& line) { logged.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must be replaced before the fixture is gone.
    ~NotificationsTest() override { Log::SetSink(std::move(previousSink)); }

    template <class T>
    static T* Named(const char* name, QQuickItem* parent) {
        auto* item = new T(parent);
        item->setObjectName(name);
        // The QObject parent owns the item, so top, a plain member, deletes the rest of the chain
        // when it is destroyed.
        item->setParent(parent);
        return item;
    }

    Receiver top;
    Receiver* middle = nullptr;
    Bystander* bystander = nullptr;
    Receiver* sender = nullptr;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

TEST_F(NotificationsTest, SendUpRunsOnTheSenderAndEveryAncestorThatHasIt) {
    struct Case {
        const char* operation;
        QVariant arg;
        int expectedCount;
        std::vector<std::string> expectedCalls;
    };
    // An empty QVariant stands for no argument. The count is of receivers that ran; the bystander
    // has none of the operations and is passed over without ending the climb.
    const std::vector<Case> cases = {
        {"ShowMenu", {}, 3, {"sender.ShowMenu()", "middle.ShowMenu()", "top.ShowMenu()"}},
        // The one argument passes through, converted to the parameter's type.
        {"CellSelected", 40, 3, {"sender.CellSelected(40)", "middle.CellSelected(40)", "top.CellSelected(40)"}},
        {"CellSelected", QStringLiteral("17"), 3,
         {"sender.CellSelected(17)", "middle.CellSelected(17)", "top.CellSelected(17)"}},
        {"SetBackColor", QStringLiteral("#ff8800"), 3,
         {"sender.SetBackColor(#ff8800)", "middle.SetBackColor(#ff8800)", "top.SetBackColor(#ff8800)"}},
        // With an argument the one-parameter form runs, without one the other.
        {"KeyPressed", 7, 3, {"sender.KeyPressed(7)", "middle.KeyPressed(7)", "top.KeyPressed(7)"}},
        {"KeyPressed", {}, 3, {"sender.KeyPressed(none)", "middle.KeyPressed(none)", "top.KeyPressed(none)"}},
        // A parameterless operation ignores an argument.
        {"ShowMenu", 5, 3, {"sender.ShowMenu()", "middle.ShowMenu()", "top.ShowMenu()"}},
        // Missing receivers and signals are no operations, and no error.
        {"WindowClosed", {}, 0, {}},
        {"HideMenu", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Calls().clear();
        EXPECT_EQ(Notifications::SendUp(sender, c.operation, c.arg), c.expectedCount);
        EXPECT_EQ(Calls(), c.expectedCalls);
    }
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(NotificationsTest, SendToRunsOnOneViewOnly) {
    EXPECT_TRUE(Notifications::SendTo(middle, "CellSelected", 3));
    // False, although the bystander's parent middle has the operation: SendTo does not climb.
    EXPECT_FALSE(Notifications::SendTo(bystander, "CellSelected", 3));
    EXPECT_FALSE(Notifications::SendTo(nullptr, "CellSelected", 3));
    EXPECT_THAT(Calls(), ElementsAre("middle.CellSelected(3)"));
}

// A receiver may remove views further up while the notification travels: those are skipped.
class Closer : public Receiver {
    Q_OBJECT

public:
    using Receiver::Receiver;
    QQuickItem* victim = nullptr;
    Q_INVOKABLE void WindowClosed() {
        Record("WindowClosed", "");
        // A Closer without a victim deletes null, which does nothing.
        delete victim;
    }
};

TEST_F(NotificationsTest, ReceiversRemovedOnTheWayAreSkipped) {
    auto* closer = Named<Closer>("closer", sender);
    auto* doomed = Named<Closer>("doomed", middle);
    // Puts doomed into the chain: closer, sender, bystander, doomed, middle, top. Only the item
    // parent changes; middle still owns bystander as a QObject, so deleting doomed leaves
    // bystander, sender and closer alive while closer's call is running.
    bystander->setParentItem(doomed);
    closer->victim = doomed;
    // One call and not two: doomed has the operation as well but is gone when its turn would come.
    EXPECT_EQ(Notifications::SendUp(closer, "WindowClosed"), 1);
    EXPECT_THAT(Calls(), ElementsAre("closer.WindowClosed()"));
}

}  // namespace

#include "notifications_test.moc"
