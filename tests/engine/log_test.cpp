/*
 * Checks that a logged line is escaped and cut alike in the log file, on the terminal and for
 * listeners. Logged writes the lines while standard error is redirected into a file, then gathers
 * all three results; the test compares them with the expected text.
 */
#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using testing::ElementsAreArray;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further newline the length is huge and substr stops at the end of the text. A
        // newline at the very end adds no empty line.
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Logs every line with the terminal copy on, and answers what the file, the terminal and the listeners got.
struct Logged {
    explicit Logged(const std::vector<std::string>& written) {
        const TemporaryFolder folder;
        // Keeps the real standard error, so that it can be put back afterwards.
        const int terminal = dup(STDERR_FILENO);
        const int copy = open((folder.path() / "terminal").c_str(), O_WRONLY | O_CREAT, 0600);
        dup2(copy, STDERR_FILENO);
        {
            const LogCapture capture;
            logging::open(folder.path(), true);
            for (const std::string& line : written) {
                logWarning("{}", line);
            }
            logging::close();
            // Copied out before the capture goes out of scope.
            heard = capture.lines;
        }
        // Flushed before the redirection ends, or buffered text would go to the real terminal.
        std::fflush(stderr);
        dup2(terminal, STDERR_FILENO);
        close(copy);
        close(terminal);
        // What follows the time stamp, which is as long on every line.
        for (const std::string& line : linesOf(files::read(folder.path() / "game.log").value_or(""))) {
            // Only the length of this sample stamp counts, not its value.
            inFile.push_back(line.substr(std::string_view("2026-12-30 04:30:48.227 ").size()));
        }
        onTerminal = linesOf(files::read(folder.path() / "terminal").value_or(""));
    }

    std::vector<std::string> inFile;
    std::vector<std::string> onTerminal;
    std::vector<std::string> heard;
};

TEST(LogTest, ControlCharactersAndBytesThatAreNotUtf8AreEscapedWhereverTheLineGoes) {
    const std::string a4095(4095, 'a');
    // The second line is given its length of 10 because it contains a zero byte. The last four try
    // the limit of 4096 bytes, counted after escaping: 4093 letters and a four-byte escape make
    // 4097, so the escape is dropped whole, while 4092 letters leave it just enough room. The
    // number reported as cut counts bytes of the original text.
    const std::vector<std::pair<std::string, std::string>> lines{
        {"'1\n2026-12-30 00:00:00.000 error: forged'", "'1\\n2026-12-30 00:00:00.000 error: forged'"},
        {std::string("\r\t\x1b[31m\x7f\0.", 10), "\\r\\t\\x1b[31m\\x7f\\x00."},
        {"Zoë € 𝄞 \xc2\x85\xc2\x9b", "Zoë € 𝄞 \\u0085\\u009b"},
        // A stray byte, an overlong slash, a surrogate, a value past the last character, a cut-off euro.
        {"\xff \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82",
         "\\xff \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
        // The cut falls between whole characters and whole escapes.
        {a4095 + "\nforged", a4095 + " [7 more bytes cut]"},
        {a4095.substr(1) + "€.", a4095.substr(1) + " [4 more bytes cut]"},
        {a4095.substr(2) + "\xff", a4095.substr(2) + " [1 more bytes cut]"},
        {a4095.substr(3) + "\xff", a4095.substr(3) + "\\xff"},
    };
    std::vector<std::string> written;
    std::vector<std::string> heard;
    std::vector<std::string> printed;
    for (const auto& [line, shown] : lines) {
        written.push_back(line);
        heard.push_back(shown);
        // The file and the terminal show the level in front of the line; listeners get the line
        // without it.
        printed.push_back("warning: " + shown);
    }
    const Logged logged(written);
    EXPECT_THAT(logged.inFile, ElementsAreArray(printed));
    EXPECT_THAT(logged.onTerminal, ElementsAreArray(printed));
    EXPECT_THAT(logged.heard, ElementsAreArray(heard));
}

}  // namespace
}  // namespace tennis
