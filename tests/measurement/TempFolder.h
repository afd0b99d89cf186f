/*
 * Creates a uniquely named folder on construction, hands out paths inside it and deletes the whole
 * tree on destruction.
 */
#pragma once
// A temporary folder for one test, removed with everything in it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <cstdlib>

namespace lumo::test {

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the final name over the X characters, so it needs a modifiable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumo-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        // With an error code, remove_all reports a failed removal without throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string path(const std::string &name) const { return m_path + "/" + name; }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

} // namespace lumo::test
