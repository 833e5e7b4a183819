; SPDX-License-Identifier: GPL-3.0-or-later
; Lumora's setup program for 64-bit Windows 10 and 11, in Polish.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=2.1.0 -DPROGRAM_DIR=build/Lumora
;          -DOUTFILE=Lumora-2.1.0-setup.exe -DLICENSE_FILE=LICENSE lumora.nsi
;
; Installs for the current user (the default: no administrator needed, for
; a pupil's own laptop) into %LOCALAPPDATA%\Programs\Lumora, or for every
; user of the computer (a school's lab) into Program Files, which asks for
; an administrator. Users' settings and sets (%LOCALAPPDATA%\Lumora, the
; shared %PROGRAMDATA%\Lumora\Zestawy) are never touched by the uninstaller.
;
; Command line, for schools that deploy software to many computers:
;   /S           silent
;   /ALLUSERS    for every user (run as an administrator); /CURRENTUSER the default
;   /D=FOLDER    the program folder (last, unquoted, as NSIS wants it)

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include x64.nsh

!define APP "Lumora"
!define EDITOR_NAME "Lumora – zestawy obrazków"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumora"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lumora"
BrandingText "Lumora ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Lumora"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Lumora"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "GNU GPL 3.0 lub nowsza"

!define MUI_ICON "${ICON_DIR}\lumora.ico"
!define MUI_UNICON "${ICON_DIR}\lumora.ico"
!define MUI_ABORTWARNING

Var AllUsers
Var ModeMine
Var ModeAll

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartLumora
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom program Lumora"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Polish"

; --- Who the program is installed for -----------------------------------------

Function SetMode
  ${If} $AllUsers == 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\Lumora"
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Lumora"
  ${EndIf}
FunctionEnd

Function IsAdmin
  UserInfo::GetAccountType
  Pop $0
FunctionEnd

Function .onInit
  SetRegView 64
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ; /D= has already set INSTDIR; keep it over the mode's folder.
  StrCpy $R2 $INSTDIR
  Call SetMode
  ${If} $R2 != "$LOCALAPPDATA\Programs\Lumora"
    StrCpy $INSTDIR $R2
  ${EndIf}
  ${If} $AllUsers == 1
    Call IsAdmin
    ${If} $0 != "Admin"
      ${If} ${Silent}
        SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
        Quit
      ${EndIf}
      MessageBox MB_ICONEXCLAMATION "Instalacja dla wszystkich użytkowników wymaga uprawnień administratora."
      StrCpy $AllUsers 0
      Call SetMode
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ModePage
  !insertmacro MUI_HEADER_TEXT "Dla kogo zainstalować program?" "Wybierz, kto będzie mógł uruchamiać Lumorę na tym komputerze."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 10u 100% 12u "Tylko dla mnie (nie wymaga uprawnień administratora)"
  Pop $ModeMine
  ${NSD_CreateLabel} 12u 24u 95% 20u "Program trafi do folderu $LOCALAPPDATA\Programs\Lumora. Tak instaluje się Lumorę na własnym laptopie ucznia."
  Pop $0
  ${NSD_CreateRadioButton} 0 54u 100% 12u "Dla wszystkich użytkowników tego komputera (wymaga uprawnień administratora)"
  Pop $ModeAll
  ${NSD_CreateLabel} 12u 68u 95% 30u "Program trafi do folderu Program Files, a zestawy dla wszystkich do $COMMONPROGRAMDATA\Lumora\Zestawy. Tak instaluje się Lumorę w pracowni szkolnej."
  Pop $0
  ${If} $AllUsers == 1
    ${NSD_Check} $ModeAll
  ${Else}
    ${NSD_Check} $ModeMine
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ModeAll $0
  ${If} $0 == ${BST_CHECKED}
    Call IsAdmin
    ${If} $0 != "Admin"
      ; Started again with the administrator's rights (Windows asks).
      ExecShell "runas" "$EXEPATH" "/ALLUSERS"
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call SetMode
FunctionEnd

Function StartLumora
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\lumora.exe"'
FunctionEnd

; --- Installing ------------------------------------------------------------------

Section "Lumora" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  ; Files of an older version go first; the users' own files are elsewhere.
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\Data"
  File /r "${PROGRAM_DIR}\*.*"
  WriteUninstaller "$INSTDIR\Odinstaluj.exe"

  ; Lumora starts in its own folder, where it finds Data\ and Varia\.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Lumora.lnk" "$INSTDIR\lumora.exe" "" "$INSTDIR\lumora.exe" 0 \
    SW_SHOWNORMAL "" "Program o przyrodzie dla uczniów szkoły podstawowej"
  CreateShortcut "$SMPROGRAMS\${EDITOR_NAME}.lnk" "$INSTDIR\lumora-zestawy.exe" "" "$INSTDIR\lumora-zestawy.exe" 0 \
    SW_SHOWNORMAL "" "Zestawy obrazków dla programu Lumora"

  ${If} $AllUsers == 1
    ; Sets for everyone: every user reads them, administrators (a teacher
    ; with the rights) add them.
    CreateDirectory "$COMMONPROGRAMDATA\Lumora\Zestawy"
    nsExec::Exec 'icacls "$COMMONPROGRAMDATA\Lumora\Zestawy" /inheritance:r /grant:r *S-1-5-32-544:(OI)(CI)F *S-1-5-18:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX'
    Pop $0
    StrCpy $R0 HKLM
  ${Else}
    StrCpy $R0 HKCU
  ${EndIf}

  ; The entry in Windows' list of installed programs ("Aplikacje").
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${If} $AllUsers == 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lumora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lumora.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Lumora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Odinstaluj.exe" /ALLUSERS'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Odinstaluj.exe" /ALLUSERS /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${Else}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lumora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lumora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Lumora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Odinstaluj.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Odinstaluj.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${EndIf}
SectionEnd

; --- Uninstalling -------------------------------------------------------------------

Function un.onInit
  SetRegView 64
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  ${If} $AllUsers == 1
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      ${IfNot} ${Silent}
        ExecShell "runas" "$EXEPATH" "/ALLUSERS"
      ${EndIf}
      SetErrorLevel 740
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Lumora.lnk"
  Delete "$SMPROGRAMS\${EDITOR_NAME}.lnk"
  ; Only what the setup program put there: the users' settings and sets
  ; (%LOCALAPPDATA%\Lumora, %PROGRAMDATA%\Lumora\Zestawy) stay.
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\Data"
  RMDir /r "$INSTDIR\Varia"
  RMDir /r "$INSTDIR\Licencje"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\*.html"
  Delete "$INSTDIR\*.jpg"
  Delete "$INSTDIR\Wstep.txt"
  Delete "$INSTDIR\qt.conf"
  RMDir "$INSTDIR"
  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
