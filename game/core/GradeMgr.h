#pragma once
#include <string>

#include "core/Singleton.h"

// The player grade: read at start, not used by the game otherwise.
class GradeMgr : public Singleton<GradeMgr> {
  public:
    inline static const std::string GRADE_KEY = "Grade";
    void Init();
    int Grade() const { return m_grade; }
    void SetGrade(int g);
    int Exp() const { return m_exp; }
    void SetExp(int e);
    int NeedExp() const { return m_needExp; }

  private:
    int m_grade = 1;
    int m_exp = 0;
    int m_needExp = 200;
};
