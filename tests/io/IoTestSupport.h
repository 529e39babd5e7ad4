#pragma once
// Shared pieces of the input-file tests: fixtures, models pointed at a file,
// and a field-by-field comparison of two models.

#include "core/io/ModelFields.h"
#include "core/io/SaveSteps.h"
#include "core/model/NumberText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarvex::testing {

inline std::string FixturePath(const std::string& name) { return std::string(QUARVEX_FIXTURES_DIR) + "/io/" + name; }

inline std::string FixtureText(const std::string& name) { return ReadWholeFile(FixturePath(name)); }

// A fresh model about to read or save path, with its step files in folder.
inline ModelRecord ModelAt(const std::string& path, const TempFolder& folder)
{
    ModelRecord m;
    SetInputFileNames(m, path);
    m.stepFolder = folder.folder();
    return m;
}

// Every field of a model as name = text, entries of arrays and records
// numbered, so that two models can be compared and their differences named.
class FieldFlattener {
public:
    std::vector<std::pair<std::string, std::string>> fields;

    void operator()(const std::string& name, const std::string& v) { fields.emplace_back(name, v); }
    template <class T>
    std::enable_if_t<std::is_arithmetic_v<T>> operator()(const std::string& name, T v)
    {
        fields.emplace_back(name, FullText(static_cast<double>(v)));
    }
    void operator()(const std::string& name, const EpSet& r) { ForEachEpSetField(r, Prefixed{*this, name}); }
    void operator()(const std::string& name, const SsSet& r) { ForEachSsSetField(r, Prefixed{*this, name}); }
    void operator()(const std::string& name, const GobRecord& r) { ForEachGobField(r, Prefixed{*this, name}); }
    template <class T, std::size_t N>
    void operator()(const std::string& name, const std::array<T, N>& a)
    {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(name + "[" + std::to_string(i) + "]", a[i]);
    }
    template <class T, std::size_t N>
    void operator()(const std::string& name, std::span<T, N> a)
    {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(name + "[" + std::to_string(i + 1) + "]", a[i]);
    }

private:
    // Names the fields of a record after the record: "epSet[2].epSeamNumber".
    struct Prefixed {
        FieldFlattener& flat;
        std::string name;
        template <class T>
        void operator()(const char* field, const T& v) const
        {
            flat(name + "." + field, v);
        }
    };
};

inline std::vector<std::pair<std::string, std::string>> FlatFields(const ModelRecord& m)
{
    FieldFlattener flat;
    ForEachModelField(m, [&](const char* name, const auto& v) { flat(name, v); });
    return flat.fields;
}

// Names every field that differs.
inline void ExpectSameModel(const ModelRecord& expected, const ModelRecord& actual)
{
    const auto a = FlatFields(expected);
    const auto b = FlatFields(actual);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].second, b[i].second) << a[i].first;
}

}  // namespace quarvex::testing
