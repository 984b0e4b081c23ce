; SPDX-License-Identifier: GPL-3.0-or-later
; Permissions of an installation folder outside Program Files. Every program
; that uses the keyboard loads the DLL from here (elevated ones too) and the
; machine's Run key starts the settings program for every user, so only
; administrators may change what is in it: the folder gets Administrators as
; its owner and an access list of its own, not inherited from its parent.
; Program Files already has such permissions, and its folders inherit them.

!include LogicLib.nsh

; Administrators and SYSTEM full control, Users read and execute, for the
; folder and everything in it.
!define VANTOLI_FOLDER_SDDL "O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"

; Clears the error flag when $INSTDIR is inside Program Files.
Function InsideProgramFiles
    Push $0
    Push $1
    ClearErrors
    StrLen $0 "$PROGRAMFILES64\"
    StrCpy $1 $INSTDIR $0
    ${If} $1 != "$PROGRAMFILES64\"
        StrLen $0 "$PROGRAMFILES32\"
        StrCpy $1 $INSTDIR $0
        ${If} $1 != "$PROGRAMFILES32\"
            SetErrors
        ${EndIf}
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; Gives $INSTDIR (which exists) the permissions above unless it is inside
; Program Files; sets the error flag when they could not be set.
Function SecureFolder
    Call InsideProgramFiles
    ${IfNot} ${Errors}
        Return
    ${EndIf}
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $1 0
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${VANTOLI_FOLDER_SDDL}", i 1, *p .r1, p 0) i .r0'
    ${If} $0 == 0
        SetErrors
        Goto done
    ${EndIf}
    System::Call 'advapi32::GetSecurityDescriptorOwner(p r1, *p .r2, *i .r4) i .r0'
    System::Call 'advapi32::GetSecurityDescriptorDacl(p r1, *i .r4, *p .r3, *i .r4) i .r0'
    ; OWNER_SECURITY_INFORMATION, DACL_SECURITY_INFORMATION and
    ; PROTECTED_DACL_SECURITY_INFORMATION on a file object.
    System::Call 'advapi32::SetNamedSecurityInfoW(w "$INSTDIR", i 1, i 0x80000005, p r2, p 0, p r3, p 0) i .r0'
    System::Call 'kernel32::LocalFree(p r1)'
    ClearErrors
    ${If} $0 != 0
        SetErrors
    ${EndIf}
    done:
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
