/*
 * Runs LibreOffice headless to convert files and read back their plain text, so tests can check
 * saved files against expected text. convert and convertAll both go through run, then derive each
 * output path from the input's name and check that the file exists. plainText and the compare
 * functions convert to UTF-8 text under work/text and normalise it with readUtf8 and
 * blanksAsSpaces. Errors travel in the `error` out-parameter, which is cleared on success; the
 * compare functions fail the calling test instead.
 */
#include "LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace LibreOffice {

QString soffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

namespace {

// Runs LibreOffice headless with a profile of its own in `work`; false with the reason in `error`.
bool run(const QString& work, const QStringList& options, QString& error) {
    // Each run uses the profile folder under `work`, passed as a file URL, rather than the user's
    // own LibreOffice profile.
    QStringList arguments = {"-env:UserInstallation=" +
                                 QUrl::fromLocalFile(QDir(work).filePath("profile")).toString(),
                             "--headless", "--norestore", "--nolockcheck"};
    arguments << options;
    QProcess process;
    // With the channels merged, readAll below returns standard error too, and that text becomes
    // the reason in `error`.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice(), arguments);
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        error = "LibreOffice did not finish within four minutes";
        return false;
    }
    if (process.exitCode() != 0) {
        error = "LibreOffice failed: " + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    // On success `error` still holds LibreOffice's output, so convert and convertAll can quote it
    // when an expected output file is missing.
    error = QString::fromLocal8Bit(process.readAll());
    return true;
}

QString outputOf(const QString& input, const QString& extension, const QString& outDir) {
    // completeBaseName drops only the last suffix: input "a.b.rtf" with extension "txt" gives
    // outDir/a.b.txt.
    return QDir(outDir).filePath(QFileInfo(input).completeBaseName() + "." + extension);
}

} // namespace

QString convert(const QString& work, const QString& input, const QString& filter, const QString& extension,
                const QString& outDir, QString& error, const QString& inputFilter) {
    QStringList options;
    if (!inputFilter.isEmpty())
        options << "--infilter=" + inputFilter;
    options << "--convert-to" << filter << "--outdir" << outDir << input;
    if (!run(work, options, error))
        return {};
    const QString output = outputOf(input, extension, outDir);
    if (!QFile::exists(output)) {
        error = "LibreOffice failed: " + error;
        return {};
    }
    error.clear();
    return output;
}

QStringList convertAll(const QString& work, const QStringList& inputs, const QString& filter,
                       const QString& extension, const QString& outDir, QString& error) {
    if (!run(work, QStringList{"--convert-to", filter, "--outdir", outDir} + inputs, error))
        return {};
    QStringList outputs;
    for (const QString& input : inputs) {
        outputs << outputOf(input, extension, outDir);
        // Stops at the first input that has no output and returns an empty list, never a partial
        // one.
        if (!QFile::exists(outputs.back())) {
            error = "LibreOffice did not convert " + input + ": " + error;
            return {};
        }
    }
    error.clear();
    return outputs;
}

QString plainText(const QString& work, const QString& input, QString& error) {
    const QString text =
        convert(work, input, "txt:Text (encoded):UTF8", "txt", QDir(work).filePath("text"), error);
    return text.isEmpty() ? QString() : blanksAsSpaces(readUtf8(text));
}

namespace {

void compareRead(QString text, const QString& expected) {
    // Drops only the single line feed the text export adds after the last paragraph; any other
    // difference still fails the comparison.
    if (text == expected + "\n")
        text.chop(1);
    QCOMPARE(text, expected);
}

} // namespace

void compareText(const QString& work, const QString& file, const QString& expected) {
    QString error;
    const QString text = plainText(work, file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    compareRead(text, expected);
}

void compareTexts(const QString& work, const QStringList& files, const QStringList& expected) {
    QCOMPARE(files.size(), expected.size());
    QString error;
    const QStringList texts =
        convertAll(work, files, "txt:Text (encoded):UTF8", "txt", QDir(work).filePath("text"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (qsizetype i = 0; i < files.size(); ++i) {
        compareRead(blanksAsSpaces(readUtf8(texts[i])), expected[i]);
        // QCOMPARE only returns from compareRead, so the loop checks the failure state itself to
        // stop at the first file that differs.
        if (QTest::currentTestFailed())
            return;
    }
}

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Strips a leading byte-order mark. A file that cannot be opened gives an empty string.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace("\r\n", "\n");
    return text;
}

QString blanksAsSpaces(QString text) {
    return text.remove(QChar(0x2006));
}

} // namespace LibreOffice
