#pragma once

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A printing system of the test's own: a cupsd whose configuration, spool, logs and socket lie in a
// temporary folder, with one queue of the Generic PDF printer that writes what it prints to a file. The
// printing system's own filters make the copies, collate them and apply page ranges, as on a real queue.
// Once started, Qt's printer support and the printing system's commands find it through CUPS_SERVER, which
// must be set before the first printer is looked at: start it before any QPrinter is made.
class PrivateCups {
public:
    static inline const QString kQueue = QStringLiteral("tavrelo-test");

    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts cupsd and adds the queue as the default printer. Empty when it runs, else why not.
    QString start();

    // The numbers of the jobs the queue has taken, finished or not.
    QList<int> jobs() const;
    // Waits, at most a minute, until job `job` has finished. Empty when it has, else why not.
    QString waitUntilFinished(int job) const;

    // The document as the program sent it for job `job`.
    QString jobDocument(int job) const;
    // The options the program sent with job `job` and those the printing system added, by name; each value
    // as text (a range as "2-3", a truth as "true").
    QMap<QString, QStringList> jobOptions(int job) const;
    // What the printer made of the last job: a PDF file.
    QString printout() const;
    // The end of the printing system's log, for failure messages.
    QString logTail() const;

private:
    QString run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir dir_;
    QProcess cupsd_;
};
