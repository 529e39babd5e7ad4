#pragma once
// How the values of a lamination-thickness wizard travel to and from the
// model: each wizard names once which model field keeps which of its values,
// and opening copies them in while OK copies them back. A thickness the
// wizard found becomes the model's lamination thickness.

#include "core/model/ModelRecord.h"

#include <span>

namespace quarvex {

// One value of the wizard and the model field that keeps it.
template <class Values, class Number>
struct ModelBinding {
    Number Values::*value;
    Number ModelRecord::*record;
};

template <class Values, class Number>
void LoadBound(const ModelRecord& model, std::span<const ModelBinding<Values, Number>> bindings, Values& values)
{
    for (const ModelBinding<Values, Number>& binding : bindings)
        values.*binding.value = model.*binding.record;
}

template <class Values, class Number>
void StoreBound(const Values& values, std::span<const ModelBinding<Values, Number>> bindings, ModelRecord& model)
{
    for (const ModelBinding<Values, Number>& binding : bindings)
        model.*binding.record = values.*binding.value;
}

// A thickness of 0 means the wizard found none; the model keeps its own.
inline void AdoptLaminationThickness(double thickness, ModelRecord& model)
{
    if (thickness > 0)
        model.laminationThickness = thickness;
}

}  // namespace quarvex
