/*
 * Runs a cupsd of the test's own out of a temporary folder and reads back what it did with the
 * jobs sent to it. start lays out the folders, opens them to the lp user, writes cups-files.conf
 * and cupsd.conf, starts cupsd on a socket in that folder, points CUPS_SERVER at it and adds the
 * file-writing queue through lpadmin. The other calls read what that server leaves behind: lpstat
 * for the job numbers, and the spool's control files, decoded from their IPP encoding, for a job's
 * state and options. The destructor stops cupsd, first gently, then by force.
 */
#include "PrivateCups.h"

#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The Generic PDF printer description from cups-filters; start gives up with its install hint when
// the file is missing.
const QString kPpd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// With a list of folders given, only these four are searched, not PATH; empty when the program is
// in none of them.
QString executable(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

// True only when the whole text went out; WriteOnly creates the file or empties it first.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The value of one attribute of a job file (IPP encoding) as text.
QString ippValue(quint8 tag, const QByteArray& value) {
    // A signed 32-bit big-endian number at byte `at`; each case checks the size before reading, so
    // it never reads past the value.
    const auto integer = [&](int at) {
        return qFromBigEndian<qint32>(value.constData() + at);
    };
    switch (tag) {
    case 0x21: // integer
    case 0x23: // enum
        return value.size() == 4 ? QString::number(integer(0)) : QString();
    case 0x22: // boolean
        return value.size() == 1 && value[0] ? QStringLiteral("true") : QStringLiteral("false");
    case 0x33: // rangeOfInteger
        // Two such numbers, low then high: an 8-byte value holding 2 and 3 gives "2-3".
        return value.size() == 8 ? QStringLiteral("%1-%2").arg(integer(0)).arg(integer(4)) : QString();
    // An unlisted tag outside 0x40 to 0x4A, say a value of bytes 0A FF, reads as "0aff".
    default:
        // Text, names, keywords and the like; anything else as hex.
        return tag >= 0x40 && tag <= 0x4A ? QString::fromUtf8(value) : QString::fromLatin1(value.toHex());
    }
}

} // namespace

// Only a cupsd that start got running is stopped: SIGTERM first, a kill after the deadline, then
// one more wait so the process is reaped before the QProcess goes.
PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(Waits::kDeadline))
            cupsd_.kill();
        cupsd_.waitForFinished(Waits::kDeadline);
    }
}

// Each failing step returns its reason at once and leaves the later ones undone; cupsd, once
// started, is still stopped by the destructor.
QString PrivateCups::start() {
    const QString cupsd = executable("cupsd");
    const QString lpadmin = executable("lpadmin");
    // lpstat is checked here as well because jobs() runs it.
    if (cupsd.isEmpty() || lpadmin.isEmpty() || executable("lpstat").isEmpty() || !QFileInfo::exists(kPpd))
        return QStringLiteral("the printing system is not installed (cups-daemon, cups-client and "
                              "cups-filters); ./test.sh installs it");
    // dir_ is made with the object, so a temporary folder that could not be made shows up only
    // here.
    if (!dir_.isValid())
        return QStringLiteral("no temporary folder: ") + dir_.errorString();
    const QDir dir(dir_.path());
    // root, spool, tmp, cache, state and log are the folders the configuration below points at;
    // out receives the printer's file.
    for (const char* folder : {"root/ppd", "spool/tmp", "tmp", "cache", "state", "log", "out"})
        if (!dir.mkpath(QString::fromLatin1(folder)))
            return QStringLiteral("cannot make %1 in %2").arg(QString::fromLatin1(folder), dir.path());
    // Run as root, cupsd runs the queue's filters as lp: the folder must be open to it, and the folders it
    // writes into to everyone.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Owner may do everything, group and others may read and enter: 0755.
    if (!QFile::setPermissions(dir.path(), open))
        return QStringLiteral("cannot open %1 to the printing system").arg(dir.path());
    // 01777: every user may write there, and the sticky bit lets each remove only its own files,
    // as in /tmp.
    for (const char* folder : {"tmp", "spool/tmp", "out"})
        if (::chmod(QFile::encodeName(dir.filePath(QString::fromLatin1(folder))).constData(), 01777) != 0)
            return QStringLiteral("cannot open %1 to the printing system").arg(QString::fromLatin1(folder));

    QString files = QStringLiteral("ServerRoot %1/root\n"
                                   "RequestRoot %1/spool\n"
                                   "TempDir %1/tmp\n"
                                   "CacheDir %1/cache\n"
                                   "StateDir %1/state\n"
                                   "AccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\n"
                                   "FileDevice Yes\n"
                                   "SystemGroup root\n"
                                   "ServerBin /usr/lib/cups\n"
                                   "DataDir /usr/share/cups\n")
                        .arg(dir.path());
    if (::geteuid() == 0)
        files += QStringLiteral("User lp\nGroup lp\n");
    // Job files are kept after the job, and written at once so that a finished job reads as finished.
    const QString server = QStringLiteral("Listen %1/sock\n"
                                          "LogLevel info\n"
                                          "WebInterface No\n"
                                          "Browsing Off\n"
                                          "DefaultAuthType None\n"
                                          "PreserveJobFiles Yes\n"
                                          "PreserveJobHistory Yes\n"
                                          "DirtyCleanInterval 0\n"
                                          "MaxJobs 0\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                          "    Allow all\n  </Limit>\n</Policy>\n")
                               .arg(dir.path());
    // Both files lie in the temporary folder; cupsd is pointed at them with -c and -s below.
    if (!writeFile(dir.filePath("cups-files.conf"), files) || !writeFile(dir.filePath("cupsd.conf"), server))
        return QStringLiteral("cannot write the printing system's configuration");

    const QString socket = dir.filePath("sock");
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // cupsd's output, both channels, goes to log/cupsd.out, which logTail reads when the error log
    // is not there yet.
    cupsd_.setStandardOutputFile(dir.filePath("log/cupsd.out"));
    // Ends with the test, also when the test is cut short.
    cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground, so the QProcess holds it and the destructor can end it.
    cupsd_.start(cupsd, {"-f", "-c", dir.filePath("cupsd.conf"), "-s", dir.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(Waits::kDeadline))
        return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    // The socket file appearing is the sign that cupsd listens; the wait also ends early if cupsd
    // exits, and the second check then tells the two apart.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(socket) || cupsd_.state() == QProcess::NotRunning; },
                         Waits::kDeadline) ||
        !QFileInfo::exists(socket))
        return QStringLiteral("cupsd is not listening on %1:\n%2").arg(socket, logTail());
    // Set only once the socket exists; from here on lpadmin, lpstat and Qt's printer support in
    // this process reach this cupsd and not the system's.
    qputenv("CUPS_SERVER", QFile::encodeName(socket));

    // Every job of the queue is written to out/out.pdf through the file device; -E enables the
    // queue and lets it accept jobs.
    if (const QString why =
            run(lpadmin, {"-p", kQueue, "-E", "-v", "file://" + dir.filePath("out/out.pdf"), "-P", kPpd});
        !why.isEmpty())
        return QStringLiteral("the queue could not be added: ") + why;
    // Made the default so that a printer chosen without a name prints to this queue.
    if (const QString why = run(lpadmin, {"-d", kQueue}); !why.isEmpty())
        return QStringLiteral("the queue could not be made the default: ") + why;
    return {};
}

// Waits at most Waits::kDeadline and kills a program that hangs. What it said is handed back even
// when it fails, which jobs() relies on since it ignores the result.
QString PrivateCups::run(const QString& program, const QStringList& arguments, QString* output) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(Waits::kDeadline)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not finish").arg(program);
    }
    const QString said = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = said;
    // A crash or any nonzero exit is a failure, told with the program, its arguments and what it
    // said.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(' '), said.trimmed());
    return {};
}

// All jobs of the queue, done or not; when lpstat fails its output holds no matching line and the
// list is empty.
QList<int> PrivateCups::jobs() const {
    QString output;
    run(executable("lpstat"), {"-W", "all", "-o", kQueue}, &output);
    QList<int> found;
    // A line starting with kQueue followed by "-12 " gives 12; the queue name is escaped so its
    // characters match as they stand.
    const QRegularExpression line("^" + QRegularExpression::escape(kQueue) + "-(\\d+)\\s",
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();)
        found << match.next().captured(1).toInt();
    return found;
}

// Polls the job's control file until its state reaches 7 or the deadline passes; only 9 counts as
// done.
QString PrivateCups::waitUntilFinished(int job) const {
    // The job's states, as the job file keeps them: 7 cancelled, 8 aborted, 9 completed.
    QString state;
    const bool ended = QTest::qWaitFor(
        [&] {
            // value(0) is empty when the file or the attribute is missing, and toInt of it is 0,
            // so the wait goes on.
            state = jobOptions(job).value("job-state").value(0);
            return state.toInt() >= 7;
        },
        Waits::kDeadline);
    if (ended && state == "9")
        return {};
    // An empty state means the control file never appeared; 7 or 8 a failed job; any other, such
    // as 5, that the deadline passed first.
    return QStringLiteral("job %1 %2:\n%3")
        .arg(job)
        .arg(state.isEmpty() ? QStringLiteral("was never taken")
             : state == "7" || state == "8"
                 ? QStringLiteral("failed (state %1)").arg(state)
                 : QStringLiteral("did not finish within a minute (state %1)").arg(state))
        .arg(logTail());
}

QString PrivateCups::jobDocument(int job) const {
    // Job 42 gives spool/d00042-001: the number padded with zeros to five digits.
    return QDir(dir_.path()).filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QChar('0')));
}

QMap<QString, QStringList> PrivateCups::jobOptions(int job) const {
    // Job 42 gives spool/c00042, which PreserveJobFiles keeps after the job.
    QFile file(QDir(dir_.path()).filePath(QStringLiteral("spool/c%1").arg(job, 5, 10, QChar('0'))));
    QMap<QString, QStringList> options;
    if (!file.open(QIODevice::ReadOnly))
        return options;
    const QByteArray bytes = file.readAll();
    // Version, operation and request number; then groups of attributes, each value as tag, name (empty for
    // a further value of the same attribute) and value, lengths as 16-bit numbers.
    qsizetype at = 8;
    // Kept across values: a value with a zero name length adds to the last named attribute, so a
    // list of values gathers under one key.
    QString name;
    const auto length = [&](qsizetype where) {
        return qsizetype(qFromBigEndian<quint16>(bytes.constData() + where));
    };
    // Each length is checked against the end before it is used; a cut-short file stops the loop
    // and what was read so far is returned.
    while (at < bytes.size()) {
        const auto tag = quint8(bytes[at++]);
        // A tag of 0x03 stops the reading at once, whatever follows.
        if (tag == 0x03)
            break;
        if (tag < 0x10)
            continue; // the start of a group
        if (at + 2 > bytes.size())
            break;
        // Two bytes 00 09 before "job-state" give a name length of 9.
        const qsizetype nameLength = length(at);
        at += 2;
        if (at + nameLength + 2 > bytes.size())
            break;
        if (nameLength > 0)
            name = QString::fromUtf8(bytes.mid(at, nameLength));
        at += nameLength;
        const qsizetype valueLength = length(at);
        at += 2;
        if (at + valueLength > bytes.size())
            break;
        // job-state with tag 0x23 and a 4-byte value of 9 gives options["job-state"] == {"9"}.
        options[name] << ippValue(tag, bytes.mid(at, valueLength));
        at += valueLength;
    }
    return options;
}

QString PrivateCups::printout() const {
    return QDir(dir_.path()).filePath("out/out.pdf");
}

// The last 30 lines of each log, cupsd.out before error_log, a log that cannot be opened left out.
QString PrivateCups::logTail() const {
    // What cupsd said before it had a log of its own, and the end of its log.
    QString said;
    for (const char* name : {"log/cupsd.out", "log/error_log"}) {
        QFile log(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromLocal8Bit(log.readAll()).split('\n');
        // With fewer than 30 lines the start clamps to 0 and every line is kept.
        said += lines.mid(std::max<qsizetype>(lines.size() - 30, 0)).join('\n');
    }
    return said.isEmpty() ? QStringLiteral("(nothing in its logs)") : said;
}
