#include "fuzz/Readers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Replays the inputs kept in fuzz/inputs: the seeds that the fuzzer starts from, and every input with which it once
// found a fault. Each must pass its reader with nothing but the errors that readers announce.
namespace
{
class FuzzFindings : public testing::TestWithParam<FuzzReader>
{
};

TEST_P(FuzzFindings, PassTheirReaderSafely)
{
    const QDir folder(QStringLiteral(KORVATH_SOURCE_DIR "/fuzz/inputs/") + GetParam().Name);
    const QStringList names = folder.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << "No inputs in " << folder.path().toStdString();
    for (const QString& name : names)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        SCOPED_TRACE(name.toStdString());
        RunFuzzReader(GetParam(), file.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzFindings, testing::ValuesIn(FuzzReaders().begin(), FuzzReaders().end()),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
} // namespace
