; SPDX-License-Identifier: GPL-3.0-or-later
; Vantoli-Setup-<version>.exe: installs the text service (for 64-bit and for
; 32-bit programs) and the settings program for every user of the computer,
; and uninstalls them.
;
; makensis -DVERSION=1.0.2 -DVERSION_NUMBERS=1.0.2.0 -DSITE_HOST=host
;          -DTSF_DLL=path -DTSF_DLL_X86=path -DSETTINGS_EXE=path -DLICENSE_FILE=path
;          -DNOTICES_FILE=path -DICON_FILE=path -DOUTFILE=path
;          [-DSIGN_COMMAND='command "%1"'] vantoli.nsi
;
; Exit codes: 0 installed; 1 cancelled by the user; 2 refused (not Windows 10
; or later on x64, no administrator rights, an older version over a newer
; one, another setup running, a /D= folder that cannot be used or that is not
; where Vantoli is installed, or a folder holding other files); 3 the files
; could not be written, or the folder's permissions could not be set; 4 the
; text service could not be registered. After 2, 3 or 4 the previous
; installation is as it was. The uninstaller ends with 2 when it is not the
; installed Vantoli's, or another setup is running.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

; A release build signs the installer and its uninstaller as they are written.
!ifdef SIGN_COMMAND
    !finalize '${SIGN_COMMAND}' = 0
    !uninstfinalize '${SIGN_COMMAND}' = 0
!endif

!ifndef VERSION
    !error "define VERSION (see the top of this file)"
!endif
!ifndef VERSION_NUMBERS
    !error "define VERSION_NUMBERS (see the top of this file)"
!endif
!ifndef SITE_HOST
    !error "define SITE_HOST (see the top of this file)"
!endif
!ifndef TSF_DLL
    !error "define TSF_DLL (see the top of this file)"
!endif
!ifndef TSF_DLL_X86
    !error "define TSF_DLL_X86 (see the top of this file)"
!endif
!ifndef SETTINGS_EXE
    !error "define SETTINGS_EXE (see the top of this file)"
!endif
!ifndef LICENSE_FILE
    !error "define LICENSE_FILE (see the top of this file)"
!endif
!ifndef NOTICES_FILE
    !error "define NOTICES_FILE (see the top of this file)"
!endif
!ifndef ICON_FILE
    !error "define ICON_FILE (see the top of this file)"
!endif
!ifndef OUTFILE
    !error "define OUTFILE (see the top of this file)"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantoli"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SHORTCUT "$SMPROGRAMS\Vantoli Settings.lnk"

!include LogicLib.nsh
!include MUI2.nsh
!include WinVer.nsh
!include x64.nsh
!include switches.nsh
!include versions.nsh
!include files.nsh
!include registration.nsh
!include x86.nsh
!include version_folders.nsh
!include folder_checks.nsh
!include folder_acl.nsh
!include single_setup.nsh

Name "Vantoli"
Caption "Vantoli ${VERSION} Setup"
UninstallCaption "Uninstall Vantoli"
BrandingText "Vantoli ${VERSION}"
SubCaption 0 ": Licence and notices"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vantoli"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey "ProductName" "Vantoli"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vantoli Setup"
VIAddVersionKey "CompanyName" "The Vantoli developers"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

Var InstalledVersion ; DisplayVersion of the installation found, or ""
Var PreviousDll      ; the text service DLL registered before this install, or ""
Var NewVersionFolder ; 1 when this install made the version's folder
Var PreviousFolders  ; the version folders recorded before this install

!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Stop installing Vantoli? Nothing has been changed yet."

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUnattended
!define MUI_WELCOMEPAGE_TITLE "Install Vantoli ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Vantoli lets you type Nepali in Devanagari in every program: by sound, on the Traditional layout or on the Preeti layout.$\r$\n$\r$\nThis installs the Nepali keyboard and the Vantoli Settings program for everyone who uses this computer.$\r$\n$\r$\nPrograms that are open now start using the new version when they are next started. Nothing needs to be closed."
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUnattended
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "Vantoli is free software."
!define MUI_LICENSEPAGE_TEXT_TOP "Vantoli is licensed under the GNU General Public License, version 3 or later:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You may use Vantoli without accepting anything. The licence says what you may do when you share or change it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUnattended
!define MUI_PAGE_HEADER_TEXT "Third-party notices"
!define MUI_PAGE_HEADER_SUBTEXT "Vantoli is built with the work of others."
!define MUI_LICENSEPAGE_TEXT_TOP "The word data and the libraries in Vantoli, with their licences:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "These notices are also installed next to the program."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES_FILE}"

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipDirectoryPage
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE LeaveDirectoryPage
!define MUI_DIRECTORYPAGE_TEXT_TOP "Vantoli will be installed in this folder. To use another one, click Browse."
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUnattended
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!define MUI_FINISHPAGE_NOREBOOTSUPPORT
!define MUI_FINISHPAGE_TITLE "Vantoli is installed"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "To type Nepali, choose Vantoli from the keyboard list in the taskbar, or press Windows key + Space. Ctrl+G switches between Nepali and English.$\r$\n$\r$\nPrograms that were open use the new version after they are restarted."
!define MUI_FINISHPAGE_RUN "$INSTDIR\Vantoli-Settings.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Open Vantoli Settings"
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.UninstallChoicePage un.UninstallChoiceLeave
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.SkipWhenUnattended
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.UninstallFinishShow
!define MUI_FINISHPAGE_NOREBOOTSUPPORT
!define MUI_FINISHPAGE_TITLE "Vantoli was removed"
!define MUI_FINISHPAGE_TEXT "Your settings and your words were kept, so installing Vantoli again brings them back.$\r$\n$\r$\nTo remove them too, each user can delete the folder %APPDATA%\Vantoli and the registry key HKEY_CURRENT_USER\Software\Vantoli.$\r$\n$\r$\nPrograms that were open keep the keyboard until they are restarted."
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "English"

; Its functions use the variables of the pages above.
!include uninstall_choice.nsh

; Ends the installer before anything was changed.
!macro VantoliRefuse CODE TEXT
    !insertmacro VantoliTell "${TEXT}"
    SetErrorLevel ${CODE}
    Quit
!macroend

; Ends the install section after a failure; what it changed was undone. The
; wizard then shows the failure; unattended, the installer ends at once.
!macro VantoliFail CODE TEXT
    DetailPrint "${TEXT}"
    !insertmacro VantoliTell "${TEXT}"
    SetErrorLevel ${CODE}
    ${If} $Unattended == 1
        Quit
    ${EndIf}
    Abort
!macroend

Function .onInit
    Call ReadSwitches
    SetRegView 64
    !insertmacro VantoliTakeSetupMutex
    ${If} ${Errors}
        !insertmacro VantoliRefuse 2 "Another Vantoli setup is running. Wait until it has finished, then try again."
    ${EndIf}
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${IsNativeAMD64}
        !insertmacro VantoliRefuse 2 "Vantoli needs Windows 10 or later on an x64 computer."
    ${EndIf}
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "admin"
        !insertmacro VantoliRefuse 2 "Installing Vantoli needs administrator rights."
    ${EndIf}

    Call ReadGivenFolder
    ${If} $GivenFolder != ""
        StrCpy $_CheckPath $GivenFolder
        Call CheckFolderText
        ${If} ${Errors}
            !insertmacro VantoliRefuse 2 "Vantoli cannot be installed in the folder given with /D=: $GivenFolder$\r$\n$\r$\nGive the full path of a folder on a drive, for example /D=C:\Program Files\Vantoli (not a drive's top folder, a network path, a relative path or a file)."
        ${EndIf}
    ${EndIf}

    ReadRegStr $InstalledVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ReadRegStr $PreviousDll HKLM "${VANTOLI_SERVER_KEY}" ""
    Call ReadRecordedFolders
    Call ReadRecordedFolder
    ; An installed Vantoli is replaced where it is.
    ${If} $RecordedFolder != ""
        ${If} $GivenFolder != ""
            StrCpy $_CheckPath $GivenFolder
            Call NormalizeFolder
            ${If} $_CheckPath != $RecordedFolder
                !insertmacro VantoliRefuse 2 "Vantoli is installed in $RecordedFolder and is updated there, not in $GivenFolder.$\r$\n$\r$\nTo install it in another folder, uninstall it first."
            ${EndIf}
        ${EndIf}
        StrCpy $INSTDIR $RecordedFolder
    ${EndIf}
    !insertmacro VantoliReadPreviousX86
    ${If} $InstalledVersion != ""
        StrCpy $VersionA "${VERSION}"
        StrCpy $VersionB $InstalledVersion
        Call CompareVersions
        ${If} $VersionOrder == 2
            !insertmacro VantoliAskNo "Vantoli $InstalledVersion is installed, which is newer than this version (${VERSION}).$\r$\n$\r$\nReplace it with the older version?" replace_newer
            SetErrorLevel 2
            Quit
            replace_newer:
        ${EndIf}
    ${EndIf}

    ; The wizard's folder page makes this choice when it is shown.
    ${If} $Unattended == 1
    ${OrIf} $RecordedFolder != ""
        Call ChooseOwnFolder
        ${If} ${Errors}
            !insertmacro VantoliRefuse 2 "$INSTDIR holds files of its own, so Vantoli is not installed there. Give an empty folder, or one that does not exist yet."
        ${EndIf}
    ${EndIf}
FunctionEnd

; An installed Vantoli is replaced where it is.
Function SkipDirectoryPage
    ${If} $Unattended == 1
    ${OrIf} $InstalledVersion != ""
        Abort
    ${EndIf}
FunctionEnd

; A folder with other things in it gets a "Vantoli" folder of its own.
Function LeaveDirectoryPage
    Call ChooseOwnFolder
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "$INSTDIR holds files of its own. Choose an empty folder, or one that does not exist yet."
        Abort
    ${EndIf}
FunctionEnd

; "Open Vantoli Settings" is ticked on a first install only.
Function ShowFinishPage
    ${If} $InstalledVersion != ""
        ${NSD_Uncheck} $mui.FinishPage.Run
    ${EndIf}
FunctionEnd

; Before anything is written, the version folder is recorded, so that an
; uninstall after an install that never finished removes it too.
Function RecordThisVersion
    StrCpy $PreviousFolders $RecordedFolders
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ${If} $RecordedFolders == ""
        WriteRegStr HKLM "${UNINSTALL_KEY}" "${VANTOLI_FOLDERS_VALUE}" "${VERSION}"
    ${Else}
        WriteRegStr HKLM "${UNINSTALL_KEY}" "${VANTOLI_FOLDERS_VALUE}" "${VERSION}|$RecordedFolders"
    ${EndIf}
FunctionEnd

Function RestoreRecord
    ${If} $InstalledVersion == ""
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        WriteRegStr HKLM "${UNINSTALL_KEY}" "${VANTOLI_FOLDERS_VALUE}" $PreviousFolders
    ${EndIf}
FunctionEnd

Function RemoveNewFiles
    Delete "$INSTDIR\${VERSION}\vanto_tsf.dll.new"
    Delete "$INSTDIR\${VERSION}\x86\vanto_tsf.dll.new"
    RMDir "$INSTDIR\${VERSION}\x86"
    Delete "$INSTDIR\Vantoli-Settings.exe.new"
    Delete "$INSTDIR\LICENSE.txt.new"
    Delete "$INSTDIR\third-party-notices.txt.new"
    RMDir "$INSTDIR\${VERSION}"
    RMDir "$INSTDIR"
    Call RestoreRecord
FunctionEnd

; After a failed registration: the text service that was registered before.
Function RestorePreviousRegistration
    Call RestorePreviousRegistrationX86
    ${If} $PreviousDll != ""
    ${AndIf} ${FileExists} "$PreviousDll"
        !insertmacro VantoliRegister "" "$PreviousDll" $0
    ${Else}
        !insertmacro VantoliUnregister "" "$INSTDIR\${VERSION}\vanto_tsf.dll" $0
    ${EndIf}
FunctionEnd

; After a failure once the new DLL is in place: what was registered before is
; registered again and this version's new files go.
Function UndoThisVersion
    Call RestorePreviousRegistration
    ${If} $NewVersionFolder == 1
        Delete "$INSTDIR\${VERSION}\vanto_tsf.dll"
        Delete "$INSTDIR\${VERSION}\x86\vanto_tsf.dll"
    ${EndIf}
    Call RemoveNewFiles
FunctionEnd

Section "-Install"
    SetRegView 64
    SetShellVarContext all
    SetOverwrite try

    CreateDirectory "$INSTDIR"
    Call SecureFolder
    ${If} ${Errors}
        RMDir "$INSTDIR"
        !insertmacro VantoliFail 3 "The permissions of $INSTDIR could not be set so that only administrators can change what is in it. Nothing was changed."
    ${EndIf}
    !insertmacro VantoliRemoveAsideFiles
    Call RecordThisVersion

    ; Everything is written under temporary names first.
    CreateDirectory "$INSTDIR\${VERSION}\x86"
    ClearErrors
    File "/oname=$INSTDIR\${VERSION}\vanto_tsf.dll.new" "${TSF_DLL}"
    File "/oname=$INSTDIR\${VERSION}\x86\vanto_tsf.dll.new" "${TSF_DLL_X86}"
    File "/oname=$INSTDIR\Vantoli-Settings.exe.new" "${SETTINGS_EXE}"
    File "/oname=$INSTDIR\LICENSE.txt.new" "${LICENSE_FILE}"
    File "/oname=$INSTDIR\third-party-notices.txt.new" "${NOTICES_FILE}"
    ${If} ${Errors}
        Call RemoveNewFiles
        !insertmacro VantoliFail 3 "The files could not be written to $INSTDIR. Nothing was changed."
    ${EndIf}

    ; A new version's DLL has a folder of its own; reinstalling the same
    ; version replaces it even while programs have it loaded.
    StrCpy $NewVersionFolder 0
    ${IfNot} ${FileExists} "$INSTDIR\${VERSION}\vanto_tsf.dll"
        StrCpy $NewVersionFolder 1
    ${EndIf}
    ; Testing the error flag clears it, so the outcome is kept in $1.
    StrCpy $1 0
    !insertmacro VantoliPlace "$INSTDIR\${VERSION}\vanto_tsf.dll"
    ${If} ${Errors}
        StrCpy $1 1
    ${Else}
        !insertmacro VantoliPlace "$INSTDIR\${VERSION}\x86\vanto_tsf.dll"
        ${If} ${Errors}
            StrCpy $1 1
            ${If} $NewVersionFolder == 1
                Delete "$INSTDIR\${VERSION}\vanto_tsf.dll"
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ${If} $1 == 1
        Call RemoveNewFiles
        !insertmacro VantoliFail 3 "The files could not be written to $INSTDIR. Nothing was changed."
    ${EndIf}
    !insertmacro VantoliRegisterX86 "" "$INSTDIR\${VERSION}\x86\vanto_tsf.dll" $0
    ${If} $0 != 0
        Call UndoThisVersion
        !insertmacro VantoliFail 4 "The Nepali keyboard for 32-bit programs could not be registered (regsvr32 ended with $0). The previous installation was kept."
    ${EndIf}
    !insertmacro VantoliRegister "" "$INSTDIR\${VERSION}\vanto_tsf.dll" $0
    ${If} $0 != 0
        Call UndoThisVersion
        !insertmacro VantoliFail 4 "The Nepali keyboard could not be registered (regsvr32 ended with $0). The previous installation was kept."
    ${EndIf}

    !insertmacro VantoliPlace "$INSTDIR\Vantoli-Settings.exe"
    ${If} ${Errors}
        Call UndoThisVersion
        !insertmacro VantoliFail 3 "Vantoli-Settings.exe could not be replaced in $INSTDIR. The previous installation was kept."
    ${EndIf}
    !insertmacro VantoliPlace "$INSTDIR\LICENSE.txt"
    !insertmacro VantoliPlace "$INSTDIR\third-party-notices.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "${RUN_KEY}" "Vantoli" '"$INSTDIR\Vantoli-Settings.exe" --background-check'
    CreateShortCut "${SHORTCUT}" "$INSTDIR\Vantoli-Settings.exe" "" "$INSTDIR\Vantoli-Settings.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vantoli"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vantoli developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Vantoli-Settings.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://${SITE_HOST}/"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    ; Older (or newer) versions' folders go now; a DLL that a program still
    ; has loaded is put aside until the next restart.
    StrCpy $VersionFolderKeep "${VERSION}"
    Call RemoveVersionFolders
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${VANTOLI_FOLDERS_VALUE}" "${VERSION}$KeptFolders"

    ; Files put aside are not part of the installation.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${GetSize} "$INSTDIR" "/M=${VANTOLI_ASIDE_PREFIX}*.tmp /S=0K /G=0" $3 $1 $2
    IntOp $0 $0 - $3
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    Call un.ReadSwitches
    SetRegView 64
    !insertmacro VantoliTakeSetupMutex
    ${If} ${Errors}
        !insertmacro VantoliRefuse 2 "Another Vantoli setup is running. Wait until it has finished, then try again."
    ${EndIf}
    ; Only the installed Vantoli's own uninstaller, in its own folder, acts.
    Call un.ReadRecordedFolder
    StrCpy $_CheckPath $INSTDIR
    Call un.NormalizeFolder
    ${If} $RecordedFolder == ""
        !insertmacro VantoliRefuse 2 "Vantoli is not installed on this computer, so nothing was removed."
    ${EndIf}
    ${If} $_CheckPath != $RecordedFolder
        !insertmacro VantoliRefuse 2 "This is not the uninstaller of the installed Vantoli, which is in $RecordedFolder, so nothing was removed. Uninstall Vantoli in Apps & Features."
    ${EndIf}
    StrCpy $INSTDIR $RecordedFolder
    Call un.ReadRecordedFolders
FunctionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    StrCpy $VersionFolderKeep ""
    Call un.UnregisterVersionFolders
    ; Also when no DLL was left to unregister.
    !insertmacro VantoliForgetRegistration
    DeleteRegValue HKLM "${RUN_KEY}" "Vantoli"
    Delete "${SHORTCUT}"
    Call un.RemoveVersionFolders
    ; Only the installer's own files, with those of an install that never
    ; finished: the folder may have been chosen by hand.
    !insertmacro VantoliRemoveFile "un." "$INSTDIR\Vantoli-Settings.exe"
    Delete "$INSTDIR\Vantoli-Settings.exe.new"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\LICENSE.txt.new"
    Delete "$INSTDIR\third-party-notices.txt"
    Delete "$INSTDIR\third-party-notices.txt.new"
    Delete "$INSTDIR\uninstall.exe"
    !insertmacro VantoliRemoveAsideFiles
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Call un.RemoveUserData
    ; What the settings program downloaded for this user.
    Delete "$TEMP\Vantoli-Update\Vantoli-Setup-*.exe"
    RMDir "$TEMP\Vantoli-Update"
    ; Empty unless a program still has a file of it, put aside until the
    ; next restart; then it goes after them.
    RMDir /REBOOTOK "$INSTDIR"
SectionEnd
