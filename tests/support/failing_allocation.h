// Records that cannot be allocated, for the tests of exhausted memory.
#pragma once

#include <cstddef>

#include "roof/table_steps.h"

// While it lives, every allocation of a record fails.
class FailingAllocation {
public:
    FailingAllocation() : saved_(allocate_record) { allocate_record = [](std::size_t) -> void* { return nullptr; }; }
    ~FailingAllocation() { allocate_record = saved_; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

private:
    void* (*saved_)(std::size_t);
};
