@echo off
rem logon.cmd: fixes the signed-in user's short date where the check fails
setlocal
call :find
if not defined dfcheck exit /b 2
"%dfcheck%" >nul
if errorlevel 2 exit /b 2
if errorlevel 1 "%dfcheck%" --fix >nul
exit /b %errorlevel%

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
