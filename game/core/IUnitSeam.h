#pragma once
// The units table (K, M, B, ...) behind the big-number texts.
#include <memory>
#include <string>

class IUnitSeam {
  public:
    virtual ~IUnitSeam() = default;
    // Rows in the table.
    virtual int UnitCount() = 0;
    // The unit text of the row with that key.
    virtual std::string UnitPart(int key) = 0;

    static std::unique_ptr<IUnitSeam> MakeNull();
};
