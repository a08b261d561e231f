#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The key-value store. Reads come from memory; a key that is absent reads as the fallback. A number stored as text
// reads as that number; any other value that cannot be read as asked reads as the fallback, and the log names key and
// value. Whatever is set between two commits reaches the disk together or not at all.
namespace tennis::settings {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

// One durable transaction. A failure is logged, and the values stay in memory to be tried again.
void flush();

// While one of these lives, flushes are held back and then made as one, so that a price and what it pays for can never
// be parted by a crash.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
};

// For the runtime.
void open(const std::filesystem::path& file);
void commitWithoutWaiting();
void close();

}  // namespace tennis::settings
