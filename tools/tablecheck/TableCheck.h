#pragma once
// Checks the loaded reference tables against the rules the game and its scenes rely on.
#include <string>
#include <vector>

class TableCheck {
  public:
    struct Violation {
        std::string table;
        std::string row;
        std::string column;
        std::string message;
    };

    // Runs every check on the tables currently loaded.
    void Run();
    // Loader diagnostics seen while loading count as violations of the table they name.
    void AddLoadError(const std::string& text);

    const std::vector<Violation>& Violations() const { return m_violations; }

  private:
    void Fail(const std::string& table, const std::string& row, const std::string& column,
              const std::string& message);
    void CheckRooms();
    void CheckLineTables();
    void CheckCosts();
    void CheckResearch();
    void CheckProgression(bool firstShop);
    void CheckMissions();
    void CheckOthers();
    void CheckLanguage();

    std::vector<Violation> m_violations;
};
