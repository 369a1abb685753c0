// Feeds arbitrary bytes to the settings reader: line splitting in the program's code page, and what
// start-up derives from lines 3 and 4.
#include "app/ProgramFolder.h"
#include "platform/LineFile.h"
#include "platform/TextCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = LineFile::splitLines(bytes);
    if (lines.size() >= 4) {
        const QString path = ProgramFolder::listFilePathFromSetting(lines[3], QStringLiteral("/program"));
        if (!path.endsWith(QLatin1String("TheLists.dat")))
            __builtin_trap();
    }
    // Every line survives a round trip through the code page.
    for (const QString& line : lines)
        if (Cp1252::decode(Cp1252::encode(line)) != line)
            __builtin_trap();
    return 0;
}
