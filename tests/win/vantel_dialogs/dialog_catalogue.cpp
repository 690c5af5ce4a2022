#include "dialog_catalogue.h"

#include <sstream>

namespace vantel_test {

DWORD ExpectedStyle(DialogKind kind) {
  switch (kind) {
    case DialogKind::kPropertyPage:
      return WS_CHILD | WS_CAPTION | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
    case DialogKind::kEmbeddedPage:
      return WS_CHILD | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
    case DialogKind::kMaintenancePage:
      return WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT;
    case DialogKind::kSettings:
      return WS_POPUP | WS_CAPTION | DS_3DLOOK | DS_SETFONT;
    case DialogKind::kStatusPanel:
      return WS_CHILD | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
    case DialogKind::kQuestion:
      return WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    case DialogKind::kQuestionWithMenu:
      return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    // A template records its font only with DS_SETFONT, so the tool windows carry it too.
    case DialogKind::kToolWindow:
      return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    case DialogKind::kSizableToolWindow:
      return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
  }
  return 0;
}

bool IsExtendedForm(DialogKind kind) {
  return kind == DialogKind::kToolWindow || kind == DialogKind::kSizableToolWindow;
}

const std::vector<ExpectedDialog>& ExpectedDialogs() {
  using K = DialogKind;
  static const std::vector<ExpectedDialog> dialogs{
      // Pages of the settings sheet.
      {2750, K::kPropertyPage, L"Əsas", 365, 280, 47, "2751-2772, 2775, 2777-2789, 2792-2795, 2801, 2803-2808"},
      {3250, K::kPropertyPage, L"Daha çox seçimlər", 365, 280, 33, "3251-3269, 3274-3280, 3285-3291"},
      {3360, K::kMaintenancePage, L"Texniki xidmət", 365, 280, 35, "3361-3366, 3369-3392, 3399-3403"},
      {4850, K::kEmbeddedPage, L"İxtiyari parametrlər", 365, 250, 12, "4853-4864"},
      {4620, K::kEmbeddedPage, L"Versiyaya dair məlumat", 295, 220, 5, "4621-4625"},
      // Settings dialogs.
      {3490, K::kSettings, L"Cari parametrlər", 127, 320, 4, "3491-3494"},
      {3800, K::kSettings, L"Fərdi Parametrlər", 417, 290, 20, "3801-3820"},
      {3860, K::kSettings, L"İstifadəçinin təyin etdiyi kağız ölçüsü", 371, 172, 23, "3861, 3862, 3864-3884"},
      {3920, K::kSettings, L"Səhifə ardıcıllığı parametrləri", 164, 153, 12, "3921-3932"},
      {3965, K::kSettings, L"Cildləmə parametrləri", 242, 318, 32, "3966-3997"},
      {4035, K::kSettings, L"Çap sıxlığının tənzimlənməsi", 295, 171, 21, "4036-4056"},
      {4065, K::kSettings, L"Genişlənmə", 247, 190, 14, "4066-4079"},
      {4090, K::kSettings, L"", 247, 96, 5, "4091-4095"},
      {4115, K::kSettings, L"Kağız parametrləri", 213, 121, 5, "4116-4120"},
      {4130, K::kSettings, L"Rəng Korreksiyası", 407, 321, 78, "4131-4208"},
      {4275, K::kSettings, L"İstifadəçinin təyin etdiyi su nişanları", 183, 217, 18, "4276-4293"},
      {4320, K::kSettings, L"Su nişanı", 432, 314, 59, "4321-4379"},
      {4470, K::kSettings, L"Genişləndirilmiş parametrlər", 475, 328, 60,
       "4471, 4473-4488, 4501-4529, 4535, 4536, 4540-4548, 56001-56003"},
      {4550, K::kSettings, L"Yuxarı sərlövhə/Aşağı sərlövhə parametrləri", 277, 94, 16, "4551-4566"},
      {4600, K::kSettings, L"Çıxış parametrləri", 188, 79, 5, "4601-4605"},
      {4650, K::kSettings, L"Plakat parametrləri", 225, 230, 8, "4651-4658"},
      {4880, K::kSettings, L"Printer və Seçim məlumatı", 493, 325, 47, "4881-4905, 4907-4913, 4916-4930"},
      {5001, K::kSettings, L"Girişə nəzarət parametrləri", 200, 66, 7, "5002, 5003, 5005-5009"},
      {5190, K::kSettings, L"Təsvir seçimləri", 238, 193, 20, "5191-5197, 5199-5210, 5213"},
      {5450, K::kSettings, L"Drayver parametrləri", 399, 292, 45, "5451-5495"},
      {5510, K::kSettings, L"Printer məlumatı", 285, 153, 7, "5521, 5522, 5527-5530, 5532"},
      {5550, K::kSettings, L"Məxfi iş parametrləri", 200, 105, 10, "5551-5560"},
      {5600, K::kSettings, L"Təkmilləşdirilmə seçimləri", 289, 121, 12, "5601-5612"},
      {5660, K::kSettings, L"Texniki xidmət parametrləri", 285, 110, 9, "5661-5669"},
      {5680, K::kSettings, L"Sazlama üçün fayl çıxarılışı parametrləri", 285, 292, 20, "5681-5700"},
      {5720, K::kSettings, L"Keyfiyyət parametrləri", 231, 120, 8, "5721-5728"},
      {5820, K::kSettings, L"Ton korreksiyası", 207, 254, 22, "5822-5843"},
      {6030, K::kSettings, L"Printerin tənzimlənməsi parametrləri", 263, 141, 17, "6031-6047"},
      {6070, K::kSettings, L"Təhlükəsizlik mətni daxil et", 173, 120, 9, "6071-6079"},
      {6100, K::kSettings, L"Su nişanı funksiyaları", 256, 152, 16, "6101-6116"},
      {6140, K::kSettings, L"İstifadəçinin təyin etdiyi anti-köçürmə şablonu", 183, 217, 13, "6141-6153"},
      {6180, K::kSettings, L"Anti-köçürmə şablonu parametrləri", 432, 314, 51, "6181-6231"},
      {6260, K::kSettings, L"Məxfi iş parametrləri", 223, 210, 17, "6261-6277"},
      {6300, K::kSettings, L"İstifadəçinin təyin etdiyi kağız ölçüsü", 398, 173, 24, "6301-6305, 6308-6326"},
      {6330, K::kSettings, L"Cildləmə parametrləri", 242, 203, 23, "6331-6353"},
      {6390, K::kSettings, L"Printer və Seçim məlumatı", 262, 408, 31, "6391-6421"},
      {6430, K::kSettings, L"Kağız çıxarılışı parametrləri", 207, 118, 9, "6431-6439"},
      {6600, K::kSettings, L"Çap sıxlığının tənzimlənməsi", 295, 171, 21, "6601-6621"},
      // Dialogs of the print preview window.
      {32033, K::kStatusPanel, L"", 252, 127, 4, "32048, 32049"},
      {32034, K::kQuestion, L"Çap önbaxışı", 203, 63, 3, "1, 2"},
      {32035, K::kQuestionWithMenu, L"Çap önbaxışı", 243, 81, 4, "2, 32046, 32047"},
      {32036, K::kSizableToolWindow, L"Böyüt", 230, 151, 0, ""},
      {32037, K::kToolWindow, L"Plakat", 230, 151, 0, ""},
  };
  return dialogs;
}

std::set<int> ParseIdList(const std::string& list) {
  std::set<int> ids;
  std::istringstream in(list);
  std::string part;
  while (std::getline(in, part, ',')) {
    const size_t dash = part.find('-');
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int id = first; id <= last; ++id) ids.insert(id);
  }
  return ids;
}

const std::vector<StackedGroup>& StackedGroups() {
  static const std::vector<StackedGroup> groups{
      {2750, {2792, 2793}, false}, {2750, {2775, 2806}, true}, {2750, {2777, 2778}, true},
      {2750, {2769, 2803}, true},  {2750, {2771, 2772}, true}, {3250, {3265, 3288}, true},
      {3360, {3369, 3403}, true},  {3360, {3370, 3402}, true}, {3360, {3384, 3392, 3399}, true},
  };
  return groups;
}

const std::vector<Overlay>& Overlays() {
  static const std::vector<Overlay> overlays{{32033, 32049, 32048}};
  return overlays;
}

}  // namespace vantel_test
