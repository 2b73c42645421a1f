/*
 * Loads the saved grade, derives the experience it needs, and announces changes with the
 * difference first and the new value second.
 */
#include "core/GradeMgr.h"

#include "core/LocalSave.h"
#include "core/Send.h"

void GradeMgr::Init() {
    m_grade = LocalSave::GetInt(GRADE_KEY, 1);
    // Grade 1 needs 200 and grade 3 needs 400; SetGrade uses the same formula.
    m_needExp = m_grade * 100 + 100;
    // Experience is not saved, so it starts from zero on each Init.
    m_exp = 0;
}

void GradeMgr::SetGrade(int g) {
    const int old = m_grade;
    m_grade = g;
    m_needExp = g * 100 + 100;
    LocalSave::SetInt(GRADE_KEY, g);
    Send::SendMsg(SendType::GradeChange, {SendValue(g - old), SendValue(g)});
}

void GradeMgr::SetExp(int e) {
    const int old = m_exp;
    m_exp = e;
    Send::SendMsg(SendType::ExpChange, {SendValue(e - old), SendValue(e), SendValue(m_needExp)});
}
