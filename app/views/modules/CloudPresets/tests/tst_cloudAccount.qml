import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import CloudPresets 1.0

// Signing in and out, with e-mail and password and in the browser, creating an account, resetting a
// password and deleting an account, against the cloud services on the loopback server.
Item {
    id: scene
    width: 1280
    height: 800

    CloudPresets {
        id: screen
        anchors.fill: parent
    }

    ViewTestCase {
        id: testCase
        name: "CloudAccount"

        readonly property var cloud: backend.cloudClient
        readonly property string email: "ada@example.org"
        readonly property string password: "S3cret&pass=+%"

        function initTestCase() {
            verify(cloud !== null && cloud !== undefined, "the composition root has a cloud client")
            cloudServices.addUser(email, password, "Ada", "Lovelace", "user-ada")
        }

        function init() {
            cloudServices.setServiceFault("", "none")
            if (cloud.isUserLoggedIn)
                cloud.logOut()
            tryCompare(cloud, "isUserLoggedIn", false)
            mouseClick(findChild(screen, "cloudAccountTab"))
            tryCompare(screen, "page", "account")
        }

        function cleanup() {
            cloudServices.setServiceFault("", "none")
        }

        function cleanupTestCase() {
            if (cloud.isUserLoggedIn)
                cloud.logOut()
        }

        function typeInto(objectName, text) {
            var field = findChild(screen, objectName)
            verify(field !== null, objectName)
            tryCompare(field, "visible", true)
            // A form that has just appeared is laid out on the next frame.
            clickSettled(field)
            tryCompare(field, "activeFocus", true, 5000, objectName)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            compare(field.text, text, objectName + " holds what was typed")
            return field
        }

        function click(objectName) {
            var item = findChild(screen, objectName)
            verify(item !== null, objectName)
            tryCompare(item, "enabled", true)
            clickSettled(item)
        }

        function signInWithPassword() {
            typeInto("signInEmail", email)
            typeInto("signInPassword", password)
            click("signInButton")
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
        }

        function test_passwordFieldsNeverEcho() {
            for (var name of ["signInPassword", "signUpPassword", "resetNewPassword"]) {
                var field = findChild(screen, name)
                verify(field !== null, name)
                compare(field.echoMode, TextInput.Password, name)
                compare(field.passwordMaskDelay, 0, name)
            }
            var password = typeInto("signInPassword", "hunter2")
            verify(password.displayText.indexOf("hunter2") < 0, "the password is masked")
            verify(password.displayText.indexOf("h") < 0, "no typed character shows")
            saveScreenshot(screen, "cloud_sign_in_form")
            password.clear()
        }

        function test_signInWithPasswordThenSignOut() {
            signInWithPassword()
            compare(findChild(screen, "signInPassword").text, "", "the password is not kept")
            compare(findChild(screen, "signInEmail").text, "", "the address is not kept")
            compare(cloud.isAwsTokenType, true)
            tryCompare(findChild(screen, "cloudAccountTab"), "text", "Ada Lovelace")
            tryCompare(findChild(screen, "accountName"), "text", "Ada Lovelace")
            compare(findChild(screen, "accountKind").text, "Signed in with e-mail and password")
            verify(findChild(screen, "cloudBackupsTab").enabled, "backups are open to a signed-in user")
            saveScreenshot(screen, "cloud_account_signed_in")
            verify(cloudServices.storedItemCount() > 0, "the session is kept in the (test's) secret store")

            click("signOutButton")
            tryCompare(cloud, "isUserLoggedIn", false)
            compare(cloudServices.storedItemCount(), 0, "nothing of the session is left in the store")
            verify(!findChild(screen, "cloudBackupsTab").enabled)
            compare(findChild(screen, "cloudAccountTab").text, "Sign in")
        }

        function test_wrongPasswordIsReported() {
            typeInto("signInEmail", email)
            typeInto("signInPassword", "not-the-password")
            click("signInButton")
            var message = findChild(screen, "signInMessage")
            tryVerify(function() { return message.text !== "" }, 15000, "the failure is told")
            compare(message.failure, true)
            compare(cloud.isUserLoggedIn, false)
            compare(findChild(screen, "signInPassword").text, "")
            verify(findChild(screen, "signInButton").text === "Sign in", "ready for another attempt")
            saveScreenshot(screen, "cloud_sign_in_failed")
            findChild(screen, "signInEmail").clear()
        }

        function test_signInInTheBrowser() {
            var opened = cloudServices.openedUrls.length
            click("signInBrowserButton")
            tryCompare(cloudServices.openedUrls, "length", opened + 1)
            var page = cloudServices.openedUrls[opened]
            verify(page.indexOf("/signin/login?") > 0, page)
            verify(page.indexOf("redirect_uri=calvex://loggedin") > 0, page)
            verify(page.indexOf("code_challenge=") > 0 && page.indexOf("state=") > 0, "PKCE and state")
            compare(cloud.isUserLoggedIn, false, "nothing happens until the browser comes back")

            // The browser signs the user in and sends the desktop to the editor's own address.
            verify(cloudServices.completeHostedSignIn(email))
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
            compare(cloud.isAwsTokenType, false)
            compare(findChild(screen, "accountKind").text, "Signed in in the browser")
            saveScreenshot(screen, "cloud_account_browser_sign_in")

            // Each identity provider has its own address for the next attempt.
            click("signOutButton")
            tryCompare(cloud, "isUserLoggedIn", false)
            var providers = { "signInGoogleButton": "identity_provider=Google",
                              "signInAppleButton": "identity_provider=SignInWithApple",
                              "signInFacebookButton": "identity_provider=Facebook" }
            for (var button in providers) {
                var before = cloudServices.openedUrls.length
                click(button)
                tryCompare(cloudServices.openedUrls, "length", before + 1)
                verify(cloudServices.openedUrls[before].indexOf(providers[button]) > 0, button)
            }
        }

        // Without a browser the sign-in says so and leaves the whole address to open by hand.
        function test_aBrowserThatCannotBeOpenedLeavesTheAddress() {
            var opened = cloudServices.openedUrls.length
            cloudServices.failOpeningUrls = true
            click("signInBrowserButton")
            var message = findChild(screen, "signInMessage")
            tryVerify(function() { return message.text !== "" }, 5000, "the failure is told")
            cloudServices.failOpeningUrls = false
            compare(message.failure, true)
            compare(cloudServices.openedUrls.length, opened, "nothing was opened")
            var lines = message.text.split("\n")
            compare(lines.length, 2, message.text)
            compare(lines[0], "No browser could be opened. Open this address in a browser to sign in:")
            var address = lines[1]
            verify(address.indexOf("https://") === 0 || address.indexOf("http://") === 0, address)
            verify(address.indexOf("/signin/login?") > 0, address)
            verify(address.indexOf("redirect_uri=calvex://loggedin") > 0, address)
            verify(address.indexOf("code_challenge=") > 0 && address.indexOf("state=") > 0, "PKCE and state")
            compare(cloud.isUserLoggedIn, false)
            saveScreenshot(screen, "cloud_sign_in_no_browser")

            // Once a browser opens, the same button hands it the address and says where to go on.
            click("signInBrowserButton")
            tryCompare(cloudServices.openedUrls, "length", opened + 1)
            compare(message.failure, false)
            compare(message.text, "Continue in your browser; the editor signs you in when the browser comes back.")
        }

        function test_createAccount() {
            click("showSignUpButton")
            tryCompare(findChild(screen, "signUpForm"), "visible", true)
            typeInto("signUpFirstName", "Grace")
            typeInto("signUpLastName", "Hopper")
            typeInto("signUpEmail", "grace@example.org")
            typeInto("signUpPassword", "C0b0l&Co!")
            saveScreenshot(screen, "cloud_sign_up_form")
            click("signUpButton")
            compare(findChild(screen, "signUpPassword").text, "", "the password is not kept")
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
            tryCompare(findChild(screen, "accountName"), "text", "Grace Hopper")
        }

        function test_resetPassword() {
            click("showResetButton")
            tryCompare(findChild(screen, "resetPasswordForm"), "visible", true)
            typeInto("resetEmail", email)
            click("resetSendCodeButton")
            var code = findChild(screen, "resetCode")
            tryCompare(code, "visible", true, 15000)
            typeInto("resetCode", "123456")
            typeInto("resetNewPassword", "N3w&pass")
            saveScreenshot(screen, "cloud_reset_password")
            click("resetConfirmButton")
            compare(code.text, "", "the code is not kept")
            compare(findChild(screen, "resetNewPassword").text, "", "the password is not kept")
            tryCompare(findChild(screen, "resetMessage"), "text",
                       "Your password is changed. Sign in with the new one.", 15000)
            compare(findChild(screen, "resetEmail").text, "")
            click("resetBackButton")
            tryCompare(findChild(screen, "signInForm"), "visible", true)
        }

        function test_deleteAccountNeedsASecondConfirmation() {
            signInWithPassword()
            click("deleteAccountButton")
            tryCompare(findChild(screen, "confirmDeleteAccountButton"), "visible", true)
            saveScreenshot(screen, "cloud_delete_account")
            click("keepAccountButton")
            tryCompare(findChild(screen, "deleteAccountButton"), "visible", true)
            compare(cloud.isUserLoggedIn, true, "keeping the account changes nothing")

            click("deleteAccountButton")
            click("confirmDeleteAccountButton")
            tryCompare(cloud, "isUserLoggedIn", false, 15000)
            tryCompare(findChild(screen, "signInForm"), "visible", true)
        }
    
        // What the window shows, dialogs included.
        function saveWindow(name) {
            saveScreenshot(scene.Window.contentItem, name)
        }

        function signInAs(address, secret) {
            typeInto("signInEmail", address)
            typeInto("signInPassword", secret)
            click("signInButton")
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
        }

        function test_displayNameFallsBackToTheEmailAddress() {
            cloudServices.addUser("solo@example.org", "S0lo&pass", "", "", "user-solo")
            signInAs("solo@example.org", "S0lo&pass")
            tryCompare(findChild(screen, "accountName"), "text", "solo@example.org")
            tryCompare(findChild(screen, "cloudAccountTab"), "text", "solo@example.org")
            saveScreenshot(screen, "cloud_account_email_as_name")
        }

        function test_changePasswordRefusedThenChanged() {
            cloudServices.addUser("pat@example.org", "Old&pass1", "Pat", "Doe", "user-pat")
            signInAs("pat@example.org", "Old&pass1")
            var changes = cloudServices.userPoolCalls("ChangePassword")
            var signOuts = cloudServices.userPoolCalls("GlobalSignOut")

            // Two different new passwords: nothing can be sent.
            typeInto("currentPassword", "Old&pass1")
            typeInto("newPassword", "N3w&pass1")
            typeInto("repeatedPassword", "N3w&pass2")
            compare(findChild(screen, "passwordMismatch").visible, true)
            compare(findChild(screen, "changePasswordButton").enabled, false)
            findChild(screen, "currentPassword").clear()
            findChild(screen, "newPassword").clear()
            findChild(screen, "repeatedPassword").clear()

            // A wrong current password: the service refuses, the form says so, the session stays.
            typeInto("currentPassword", "not-it")
            typeInto("newPassword", "N3w&pass1")
            typeInto("repeatedPassword", "N3w&pass1")
            click("changePasswordButton")
            compare(findChild(screen, "currentPassword").text, "", "no password is kept")
            compare(findChild(screen, "newPassword").text, "")
            var message = findChild(screen, "accountMessage")
            tryCompare(message, "failure", true, 15000)
            verify(message.text.indexOf("not changed") >= 0, message.text)
            compare(cloudServices.userPoolCalls("ChangePassword"), changes + 1)
            verify(cloudServices.lastRequestBody("/userpool").indexOf("not-it") >= 0, "the typed password was sent")
            compare(cloud.isUserLoggedIn, true)
            saveScreenshot(screen, "cloud_change_password_refused")

            // The right one: changed, and every session of the account ends.
            typeInto("currentPassword", "Old&pass1")
            typeInto("newPassword", "N3w&pass1")
            typeInto("repeatedPassword", "N3w&pass1")
            click("changePasswordButton")
            tryCompare(cloud, "isUserLoggedIn", false, 15000)
            compare(cloudServices.userPoolCalls("ChangePassword"), changes + 2)
            tryVerify(function() { return cloudServices.userPoolCalls("GlobalSignOut") === signOuts + 1 }, 15000)
            tryCompare(findChild(screen, "signInForm"), "visible", true)
        }

        function test_signOutEverywhereAsksFirst() {
            signInWithPassword()
            var signOuts = cloudServices.userPoolCalls("GlobalSignOut")
            click("globalSignOutButton")
            var dialog = findChild(screen, "globalSignOutConfirm")
            tryCompare(dialog, "opened", true, 5000)
            verify(findChild(dialog.contentItem, "confirmDialogText").text.indexOf("Every computer") === 0)
            saveWindow("cloud_global_sign_out_confirm")
            // Cancelled: nothing reaches the service.
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(cloudServices.userPoolCalls("GlobalSignOut"), signOuts)
            compare(cloud.isUserLoggedIn, true)

            click("globalSignOutButton")
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return cloudServices.userPoolCalls("GlobalSignOut") === signOuts + 1 }, 15000)
            tryCompare(cloud, "isUserLoggedIn", false, 15000)
            compare(cloudServices.storedItemCount(), 0)
        }

        function test_endThisSession() {
            signInWithPassword()
            var revocations = cloudServices.userPoolCalls("RevokeToken")
            click("revokeSessionButton")
            tryVerify(function() { return cloudServices.userPoolCalls("RevokeToken") === revocations + 1 }, 15000)
            verify(cloudServices.lastRequestBody("/userpool").indexOf("\"Token\"") >= 0, "the refresh token is revoked")
            tryCompare(cloud, "isUserLoggedIn", false, 5000)
            compare(cloudServices.storedItemCount(), 0)
            saveScreenshot(screen, "cloud_session_ended")
        }
    
        // Signed in, with the user's names from the account: nothing of the sign-in is still on its way.
        function signedInAndSettled() {
            signInWithPassword()
            tryCompare(findChild(screen, "accountName"), "text", "Ada Lovelace", 15000)
        }

        // Account operations that fail say why where the user acted, and a cloud that cannot be reached is
        // not a wrong password.
        function test_aPasswordChangeWithoutTheCloudDoesNotBlameThePassword() {
            signedInAndSettled()
            var changes = cloudServices.userPoolCalls("ChangePassword")
            cloudServices.setServiceFault("/userpool", "unreachable")
            typeInto("currentPassword", password)
            typeInto("newPassword", "N3w&pass1")
            typeInto("repeatedPassword", "N3w&pass1")
            click("changePasswordButton")
            var message = findChild(screen, "accountMessage")
            tryCompare(message, "failure", true, 15000)
            compare(message.text, "The password was not changed: the cloud could not be reached. Check your internet "
                                  + "connection, then try again.")
            verify(message.text.indexOf("current password") < 0, "the password is not blamed")
            compare(findChild(screen, "changePasswordButton").text, "Change password")
            // The network layer tries a dropped request once more by itself.
            verify(cloudServices.userPoolCalls("ChangePassword") > changes, "the change was tried")
            compare(cloud.isUserLoggedIn, true)
            saveScreenshot(screen, "cloud_change_password_unreachable")
        }

        function test_aFailedSignOutEverywhereIsTold() {
            signedInAndSettled()
            var signOuts = cloudServices.userPoolCalls("GlobalSignOut")
            cloudServices.setServiceFault("/userpool", "unreachable")
            click("globalSignOutButton")
            var dialog = findChild(screen, "globalSignOutConfirm")
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            var button = findChild(screen, "globalSignOutButton")
            var message = findChild(screen, "accountMessage")
            tryCompare(button, "text", "Signing out everywhere…", 5000)
            compare(button.enabled, false, "asked once at a time")
            tryCompare(message, "failure", true, 15000)
            verify(message.text.indexOf("Not signed out everywhere: the cloud could not be reached.") === 0, message.text)
            compare(button.text, "Sign out everywhere…")
            compare(button.enabled, true, "it can be asked again")
            verify(cloudServices.userPoolCalls("GlobalSignOut") > signOuts)
            compare(cloud.isUserLoggedIn, true, "still signed in, as the message says")
            saveScreenshot(screen, "cloud_global_sign_out_failed")

            // Asked again once the cloud answers: signed out.
            cloudServices.setServiceFault("/userpool", "none")
            click("globalSignOutButton")
            tryCompare(dialog, "opened", true, 5000)
            signOuts = cloudServices.userPoolCalls("GlobalSignOut")
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryCompare(cloud, "isUserLoggedIn", false, 15000)
            compare(cloudServices.userPoolCalls("GlobalSignOut"), signOuts + 1)
        }

        function test_aFailedEndOfTheSessionIsTold() {
            signedInAndSettled()
            var revocations = cloudServices.userPoolCalls("RevokeToken")
            cloudServices.setServiceFault("/userpool", "unreachable")
            click("revokeSessionButton")
            // Signed out here at once; the session at the service could not be ended.
            tryCompare(cloud, "isUserLoggedIn", false, 5000)
            compare(cloudServices.storedItemCount(), 0)
            tryCompare(findChild(screen, "signInForm"), "visible", true)
            var message = findChild(screen, "signInMessage")
            tryCompare(message, "failure", true, 15000)
            verify(message.text.indexOf("You are signed out on this computer, but the cloud could not be reached to end "
                                        + "the session") === 0, message.text)
            verify(message.text.indexOf("sign in and sign out everywhere") > 0, message.text)
            verify(cloudServices.userPoolCalls("RevokeToken") > revocations)
            saveScreenshot(screen, "cloud_session_not_ended")

            // The next sign-in puts the note away.
            cloudServices.setServiceFault("/userpool", "none")
            signInWithPassword()
            cloud.logOut()
            tryCompare(findChild(screen, "signInForm"), "visible", true)
            compare(message.text, "")
        }
    }
}
