#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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

    // The window of the first start, which tells the test what it heard.
    std::unique_ptr<SingleInstance> openWindow()
    {
        auto running = SingleInstance::handOverOrListen(socket, std::nullopt);
        if (running)
            running->setOnSearch([this](const ui::HandedSearch& search) { heard.push_back(search); });
        return running;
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
    const auto running = openWindow();
    ASSERT_TRUE(running);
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

    const auto running = openWindow();
    ASSERT_TRUE(running);
    EXPECT_TRUE(SingleInstance::handToRunningWindow(socket, ui::HandedSearch{SearchMode::reading, u"おだ"}));
    EXPECT_TRUE(waitFor([&] { return heard.size() == 1; }));
}

TEST_F(SingleInstanceTest, AMessageThatIsNotOneShortLineOfUtf8IsDroppedAndTheConnectionClosed)
{
    const auto running = openWindow();
    ASSERT_TRUE(running);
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

// Each start is a process of its own, let go at the same instant: exactly one
// opens a window and every other hands its word to it.
TEST_F(SingleInstanceTest, OfStartsAtTheSameInstantOneOpensTheWindowAndTheOthersHandOver)
{
    constexpr int kStarts = 4;
    const QString go = runtime.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
        auto& start = starts.emplace_back(std::make_unique<QProcess>());
        start->start(QStringLiteral(SINGLE_INSTANCE_START),
                     {socket, go, QStringLiteral("w%1").arg(i), QString::number(kStarts - 1)});
        ASSERT_TRUE(start->waitForStarted());
    }
    QFile goFile(go);
    ASSERT_TRUE(goFile.open(QIODevice::WriteOnly));

    QStringList windows;
    QStringList handedWords;
    QStringList heardWords;
    for (int i = 0; i < kStarts; ++i) {
        QProcess& start = *starts[static_cast<std::size_t>(i)];
        ASSERT_TRUE(start.waitForFinished(30000));
        EXPECT_EQ(start.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(start.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        if (lines.front() == QStringLiteral("window")) {
            windows << QStringLiteral("w%1").arg(i);
            for (const QString& line : lines.mid(1))
                heardWords << line.section(u' ', 1);
        } else {
            EXPECT_EQ(lines, QStringList{QStringLiteral("handed")});
            handedWords << QStringLiteral("w%1").arg(i);
        }
    }
    EXPECT_EQ(windows.size(), 1) << windows.join(u' ').toStdString();
    handedWords.sort();
    heardWords.sort();
    EXPECT_EQ(heardWords, handedWords);
}

// A start that comes while another is between asking and listening waits for
// it and hands over, instead of finding no window and opening a second one.
TEST_F(SingleInstanceTest, AStartWaitsForTheOneAboutToListenAndHandsOver)
{
    // Taken as a start takes it (the lock file beside the socket).
    QLockFile turn(socket + QStringLiteral(".lock"));
    ASSERT_TRUE(turn.lock());
    QProcess later;
    later.start(QStringLiteral(SINGLE_INSTANCE_START),
                {socket, runtime.path(), QStringLiteral("later"), QStringLiteral("0")});
    ASSERT_TRUE(later.waitForStarted());
    // Long enough for the later start to reach the lock; were it slower, it
    // would still find the window and the test pass.
    QThread::msleep(1000);
    SingleInstance running(socket);
    running.setOnSearch([this](const ui::HandedSearch& search) { heard.push_back(search); });
    turn.unlock();

    ASSERT_TRUE(later.waitForFinished(30000));
    EXPECT_EQ(later.readAllStandardOutput().toStdString(), "handed\n");
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0].words, u"later");
}

}  // namespace
}  // namespace sumetora::app
