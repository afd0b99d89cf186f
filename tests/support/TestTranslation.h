#pragma once
// A translation made up for a test: each listed (context, source text) pair reads as its translation,
// every other text stays as it is. It is installed in the application while it lives, as a loaded
// translation file would be.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cstring>
#include <vector>

namespace lumo::test {

class TestTranslation : public QTranslator {
public:
    struct Entry {
        const char *context;
        const char *source;
        QString translation;
    };

    explicit TestTranslation(std::vector<Entry> entries) : m_entries(std::move(entries))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TestTranslation() override { QCoreApplication::removeTranslator(this); }
    TestTranslation(const TestTranslation &) = delete;
    TestTranslation &operator=(const TestTranslation &) = delete;

    bool isEmpty() const override { return m_entries.empty(); }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        for (const Entry &e : m_entries) {
            if (std::strcmp(e.context, context) == 0 && std::strcmp(e.source, sourceText) == 0)
                return e.translation;
        }
        return {};
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace lumo::test
