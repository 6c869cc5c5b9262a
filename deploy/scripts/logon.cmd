@echo off
rem logon.cmd: fixes the signed-in user's short date where the check fails
"%~dp0..\dfcheck.exe" >nul
if errorlevel 2 exit /b 2
if errorlevel 1 "%~dp0..\dfcheck.exe" --fix >nul
