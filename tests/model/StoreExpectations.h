#pragma once
// What a form's Load/Store pair must do to the model: a round trip changes
// nothing, and a store changes exactly the fields the form edits.

#include "core/model/ModelRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvex {

template <class Values, class Store>
void ExpectRoundTripChangesNothing(const ModelRecord& model, Values (*load)(const ModelRecord&), Store store)
{
    ModelRecord after = model;
    store(load(model), after);
    EXPECT_TRUE(after == model) << "a round trip changed the model";
}

// stored: the model as it should be after the store, made from the model
// by setting the edited fields by hand.
template <class Values, class Store>
void ExpectStoreChangesOnly(const ModelRecord& model, const Values& values, Store store,
                            const std::function<void(ModelRecord&)>& stored)
{
    ModelRecord after = model;
    store(values, after);
    ModelRecord expected = model;
    stored(expected);
    EXPECT_TRUE(after == expected) << "the store changed other fields, or missed one";
}

}  // namespace quarvex
