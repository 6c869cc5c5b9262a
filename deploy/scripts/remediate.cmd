@echo off
rem remediate.cmd: sets the suggested short date for the signed-in user, 0 when dates now read
setlocal
call :find
if not defined dfcheck echo Not applicable: dfcheck.exe is not installed& exit /b 0
"%dfcheck%" --fix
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
