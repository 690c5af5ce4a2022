#include "dialog/pathmoor_dlg.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "app/pathmoor_app.h"
#include "dialog/dialog_messages.h"
#include "dialog/staging_values.h"
#include "dialog/workers.h"
#include "framework/worker_thread.h"
#include "res/resource_ids.h"
#include "trust/file_trust.h"

namespace pathmoor {
namespace {

constexpr int kMessageFontTenthsOfPoint = 100;
constexpr wchar_t kMessageFontFace[] = L"Lucida Sans Unicode";
constexpr DWORD kPauseAfterWizardMs = 3000;

void SetText(HWND control, const std::wstring& text) { ::SetWindowTextW(control, text.c_str()); }

// A font of the given size in tenths of a point for the screen, as a point-size font
// request would make it.
HFONT CreatePointFont(int tenths, const wchar_t* face) {
  LOGFONTW font{};
  HDC screen = ::GetDC(nullptr);
  font.lfHeight = -((::GetDeviceCaps(screen, LOGPIXELSY) * tenths) / 720);
  ::ReleaseDC(nullptr, screen);
  font.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return ::CreateFontIndirectW(&font);
}

}  // namespace

CPathmoorDlg::CPathmoorDlg(const CPathmoorApp& app) : ModalDialog(IDD_PATHMOOR_DIALOG), m_app(app) {
  m_hIcon = ::LoadIconW(app.instance(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

BOOL CPathmoorDlg::OnInitDialog() {
  ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  m_picture.Attach(Item(IDC_PICTURE));
  SetState(STATE_INIT);
  if (m_app.m_bOSSupported) {
    if (m_app.m_bOnline && m_app.m_bUpdateAvailable) {
      SetState(STATE_PROMPT);
    } else {
      StartLocalWizard();  // nothing to offer: hand over at once
    }
  } else {
    SetState(STATE_OS_UNSUPPORTED);
  }
  return TRUE;
}

void CPathmoorDlg::ApplyFontAndCaption() {
  m_fontText.reset(CreatePointFont(kMessageFontTenthsOfPoint, kMessageFontFace));
  for (int id : {IDC_UPD_MES, IDC_NO_BTN, IDC_YES_BTN, IDC_CAN_BTN}) {
    ::SendMessageW(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(m_fontText.get()), TRUE);
  }
  SetText(hwnd(), FormatCaption(m_app.m_strTitleUpdate, m_app.m_strProductName));
}

void CPathmoorDlg::SetState(int state) {
  m_nState = state;
  const HWND message = Item(IDC_UPD_MES);
  const HWND yes = Item(IDC_YES_BTN);
  const HWND no = Item(IDC_NO_BTN);
  const HWND cancel = Item(IDC_CAN_BTN);
  switch (state) {
    case STATE_INIT:
      ApplyFontAndCaption();
      break;
    case STATE_OS_UNSUPPORTED:
      SetText(message, m_app.m_strMessageOSCap);
      ::ShowWindow(yes, SW_HIDE);
      ::ShowWindow(no, SW_HIDE);
      SetText(cancel, m_app.m_strCloseBtn);
      ::ShowWindow(cancel, SW_SHOW);
      break;
    case STATE_PROMPT:
      SetText(message, m_app.m_strMessageUpdate);
      SetText(yes, m_app.m_strYesBtn);
      ::ShowWindow(yes, SW_SHOW);
      SetText(no, m_app.m_strNoBtn);
      ::ShowWindow(no, SW_SHOW);
      ::ShowWindow(cancel, SW_HIDE);
      break;
    case STATE_DOWNLOADING:
      SetText(message, m_app.m_strMessageDownload);
      ::ShowWindow(yes, SW_HIDE);
      ::ShowWindow(no, SW_HIDE);
      SetText(cancel, m_app.m_strCancelBtn);
      ::EnableWindow(cancel, TRUE);  // an earlier staging may have disabled it
      ::ShowWindow(cancel, SW_SHOW);
      ShowPicture();
      break;
    case STATE_STAGING:
      ::EnableWindow(cancel, FALSE);
      break;
    case STATE_ERROR:
      SetText(message, m_app.m_strDownloadError);
      SetText(yes, m_app.m_strRetryBtn);
      ::ShowWindow(yes, SW_SHOW);
      SetText(no, m_app.m_strNoBtn);
      ::ShowWindow(no, SW_SHOW);
      ::ShowWindow(cancel, SW_HIDE);
      m_picture.ClearPicture();
      ::ShowWindow(Item(IDC_PICTURE), SW_HIDE);
      break;
    default:
      break;
  }
}

BOOL CPathmoorDlg::ShowPicture() {
  const std::wstring path = m_app.m_strAppDir + L"\\res\\" + m_app.m_strLanguage + L"\\Self.gif";
  if (!::PathFileExistsW(path.c_str())) return FALSE;
  ::ShowWindow(Item(IDC_PICTURE), SW_SHOW);
  m_picture.LoadFromFile(path.c_str());
  m_picture.Display();  // also after a failed load: it then shows nothing
  return TRUE;
}

void CPathmoorDlg::OnCommand(int id) {
  switch (id) {
    case IDC_YES_BTN: OnBnClickedYesBtn(); break;
    case IDC_NO_BTN: OnBnClickedNoBtn(); break;
    case IDC_CAN_BTN: OnBnClickedCanBtn(); break;
    case IDCANCEL:
      // Escape, the close box and posted close requests end the dialog, starting nothing.
      m_bClosing = true;
      EndDialog(IDCANCEL);
      break;
    default: break;
  }
}

void CPathmoorDlg::OnBnClickedYesBtn() { Handle(DialogEvent::kYes); }
void CPathmoorDlg::OnBnClickedNoBtn() { Handle(DialogEvent::kNo); }
void CPathmoorDlg::OnBnClickedCanBtn() { Handle(DialogEvent::kCancel); }

bool CPathmoorDlg::OnMessage(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_PAINT:
      if (!::IsIconic(hwnd())) return false;  // the dialog manager paints the rest
      OnPaint();
      result = 0;
      return true;
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<LRESULT>(m_hIcon);
      return true;
    case WM_DOWNLOAD_DONE:
      result = OnDownloadDone(wparam);
      return true;
    case WM_STAGE_DONE:
      result = OnStageDone(wparam);
      return true;
    default:
      return false;
  }
}

void CPathmoorDlg::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(hwnd(), &paint);
  ::SendMessageW(hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  ::GetClientRect(hwnd(), &client);
  const int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  ::DrawIcon(dc, x, y, m_hIcon);
  ::EndPaint(hwnd(), &paint);
}

LRESULT CPathmoorDlg::OnDownloadDone(WPARAM wparam) {
  if (!wparam) {
    Handle(DialogEvent::kDownloadFailed);
    return 0;
  }
  // Open and hold the file before testing it, denying writes and deletion, so that the
  // file that passed the test is the file that staging runs.
  UniqueFile held(::CreateFileW(m_app.m_strDownloadFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  const bool accepted = held && IsVendorSignedFile(m_app.m_strDownloadFile);
  if (accepted && !m_bClosing) m_heldPackage = std::move(held);
  Handle(accepted ? DialogEvent::kDownloadAccepted : DialogEvent::kDownloadRejected);
  return 0;
}

LRESULT CPathmoorDlg::OnStageDone(WPARAM wparam) {
  // The package has run (or could not be started): the hold has done its work.
  m_heldPackage.reset();
  Handle(wparam ? DialogEvent::kStageSucceeded : DialogEvent::kStageFailed);
  return 0;
}

void CPathmoorDlg::Handle(DialogEvent event) {
  const DialogAction action = NextAction(m_nState, event, m_bClosing);
  if (action == DialogAction::kShowError) m_heldPackage.reset();
  const int next = StateAfter(action);
  if (next >= 0) SetState(next);
  switch (action) {
    case DialogAction::kStartDownload:
      // Should no thread start, the dialog stays here, where Cancel and Escape still work.
      StartWorker(&DownloadThreadProc, hwnd());
      break;
    case DialogAction::kStartStaging:
      StartWorker(&StageThreadProc, hwnd());
      break;
    case DialogAction::kStartLocalWizard:
      StartLocalWizard();
      break;
    case DialogAction::kRunNewWizard:
      RunNewWizardAndCleanUp();
      break;
    case DialogAction::kClose:
      Close();
      break;
    default:
      break;
  }
}

void CPathmoorDlg::StartLocalWizard() {
  m_bClosing = true;
  ::ShowWindow(hwnd(), SW_HIDE);
  const std::wstring wizard = m_app.m_strAppDir + L"\\Orvend.exe";
  ::ShellExecuteW(nullptr, L"open", wizard.c_str(), nullptr, nullptr, SW_SHOW);
  Close();
}

void CPathmoorDlg::RunNewWizardAndCleanUp() {
  m_bClosing = true;
  ::ShowWindow(hwnd(), SW_HIDE);
  const std::optional<std::wstring> staged = StagedFolder(m_app.m_strTempDir, m_app.m_strExePath);
  if (!m_app.m_strTempDir.empty() && !m_app.m_strExePath.empty() && !m_app.m_strAppDir.empty()) {
    const std::wstring program = m_app.m_strTempDir + L"\\" + m_app.m_strExePath;
    if (const auto command_line = NewWizardCommandLine(m_app.m_strTempDir, m_app.m_strExePath, m_app.m_strAppDir)) {
      RunAndWait(program, *command_line, false);
    }
  }
  ::Sleep(kPauseAfterWizardMs);
  // Only a folder strictly below the temp folder is ever removed.
  if (staged) DeleteTree(*staged);
  ::DeleteFileW(m_app.m_strDownloadFile.c_str());
  Close();
}

void CPathmoorDlg::Close() {
  m_bClosing = true;
  ::PostMessageW(hwnd(), WM_CLOSE, 0, 0);
}

}  // namespace pathmoor
