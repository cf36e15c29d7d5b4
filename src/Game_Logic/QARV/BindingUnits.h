#pragma once
// The pieces registerQARVBindings runs, one unit per group of classes, so that
// a change to one group compiles only its unit.
#include <vector>

namespace qarv_bindings {

template <class A>
std::vector<typename A::value_type> toVector(const A& a) {
    return std::vector<typename A::value_type>(a.begin(), a.end());
}

void bindBehaviourAndTimers();
void bindGlobalData();
void bindGlobalMethod();
void bindSessionClasses();
void bindFishTypes();
void bindUserInfo();
void bindFishParam();
void bindPaths();
void bindSharedPieces();

}  // namespace qarv_bindings
