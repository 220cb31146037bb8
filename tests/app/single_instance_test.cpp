#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/single_instance.h"

namespace sumetora::app {
namespace {

// A server of the running window in a private runtime folder, and what it heard.
class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "single_instance_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const auto path = SingleInstance::socketPath(QStringLiteral("/home/u/辞書"));
        ASSERT_TRUE(path);
        socket = *path;
    }

    // Runs the event loop until the condition holds or the time is up.
    template <typename Condition>
    static bool waitFor(Condition condition, int limitMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    QTemporaryDir runtime;
    QString socket;
    std::vector<ui::HandedSearch> heard;
};

TEST_F(SingleInstanceTest, TheSocketLivesInAFolderOnlyTheUserMayEnter)
{
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime.path() + QStringLiteral("/sumetora")).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700U);
    EXPECT_TRUE(socket.startsWith(runtime.path() + QStringLiteral("/sumetora/")));
    EXPECT_NE(SingleInstance::socketPath(QStringLiteral("/home/u/other")), socket) << "one window per data folder";
}

TEST_F(SingleInstanceTest, ALaterStartHandsItsSearchToTheRunningWindow)
{
    EXPECT_FALSE(SingleInstance::handToRunningWindow(socket, std::nullopt)) << "no window runs yet";
    const SingleInstance running(socket, [this](const ui::HandedSearch& search) { heard.push_back(search); });
    const ui::HandedSearch search{SearchMode::allFields, u"本能寺"};
    EXPECT_TRUE(SingleInstance::handToRunningWindow(socket, search));
    EXPECT_TRUE(SingleInstance::handToRunningWindow(socket, std::nullopt));
    ASSERT_TRUE(waitFor([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0], search);
    EXPECT_EQ(heard[1].words, u"") << "a start without words only brings the window to the front";
}

// A window that was killed leaves its socket file, which nobody answers on.
TEST_F(SingleInstanceTest, TheSocketOfAKilledWindowIsTakenOver)
{
    const QByteArray path = QFile::encodeName(socket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    EXPECT_FALSE(SingleInstance::handToRunningWindow(socket, std::nullopt));

    const SingleInstance running(socket, [this](const ui::HandedSearch& search) { heard.push_back(search); });
    EXPECT_TRUE(SingleInstance::handToRunningWindow(socket, ui::HandedSearch{SearchMode::reading, u"おだ"}));
    EXPECT_TRUE(waitFor([&] { return heard.size() == 1; }));
}

TEST_F(SingleInstanceTest, AMessageThatIsNotOneShortLineOfUtf8IsDroppedAndTheConnectionClosed)
{
    const SingleInstance running(socket, [this](const ui::HandedSearch& search) { heard.push_back(search); });
    const QByteArray messages[] = {
        QByteArray("all\t\xff\xfe\n"),
        QByteArray("all\tおだ\nall\tおだ\n"),
        QByteArray("all\t") + QByteArray(5000, 'a') + '\n',
        QByteArray(10000, 'a'),
        QByteArray("all\tおだ"),  // never ended: closed when the time is up
    };
    for (const QByteArray& message : messages) {
        QLocalSocket peer;
        peer.connectToServer(socket);
        ASSERT_TRUE(peer.waitForConnected(2000));
        peer.write(message);
        ASSERT_TRUE(peer.waitForBytesWritten(2000));
        EXPECT_TRUE(waitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; })) << message.left(20).data();
    }
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace sumetora::app
