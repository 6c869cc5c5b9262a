@echo off
rem detect.cmd: 0 compliant, 1 not (remediate.cmd fixes it), 0 where it does not apply
setlocal
call :find
if not defined dfcheck echo Not applicable: dfcheck.exe is not installed& exit /b 0
"%dfcheck%"
set status=%errorlevel%
if %status% equ 0 exit /b 0
rem 2: dfcheck does not check this account (a service account, or one with no profile loaded).
if %status% equ 2 echo Not applicable: dfcheck does not check this account& exit /b 0
rem A policy that keeps the regional settings: the remediation could not change them.
"%dfcheck%" --json | find """overridesDisallowed"":true" >nul
if not errorlevel 1 echo Not applicable: a policy keeps the regional settings& exit /b 0
exit /b 1

rem dfcheck.exe: in the folder above this one, else in the folder that the
rem package remembers (HKLM, either registry view), else in Program Files
:find
call :look "%~dp0.."
for %%v in (64 32) do call :remembered %%v
if defined ProgramW6432 call :look "%ProgramW6432%\DateFormatCheck"
if defined ProgramW6432 call :look "%ProgramFiles(x86)%\DateFormatCheck"
call :look "%ProgramFiles%\DateFormatCheck"
exit /b
:remembered
for /f "tokens=2,*" %%a in ('reg query HKLM\Software\DateFormatCheck /v InstallDir /reg:%1 2^>nul') do if "%%a"=="REG_SZ" call :look "%%b."
exit /b
:look
if not defined dfcheck if exist "%~1\dfcheck.exe" set "dfcheck=%~1\dfcheck.exe"
exit /b
