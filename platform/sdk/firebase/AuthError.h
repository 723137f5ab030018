/*
 * Gives the sign-in error codes fixed numbers and pairs each with its name for the EnumNames
 * lookup. The numbers travel as plain int inside FirebaseException, so a handler compares
 * ErrorCode() with these values. A new code needs both an enumerator and an entry in the table,
 * whose size is written out by hand.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform::firebase {

// The sign-in service's error codes, as its failures carry them.
enum class AuthError : int {
    None = 0,
    Failure = 1,
    InvalidCustomToken = 2,
    CustomTokenMismatch = 3,
    // Used by SimulatedFirebaseAuth when the provider is not "google.com" or the id token yields
    // no Google account.
    InvalidCredential = 4,
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    OperationNotAllowed = 7,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    // Linking fails with this when another account already holds the Google user.
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    // Linking fails with this when the user's id is no longer among the stored accounts.
    UserNotFound = 14,
    // Linking checks this before CredentialAlreadyInUse, so linking the same Google user twice to
    // one account gives 15, not 10.
    ProviderAlreadyLinked = 15,
    NoSuchProvider = 16,
    InvalidUserToken = 17,
    UserTokenExpired = 18,
    NetworkRequestFailed = 19,
    InvalidApiKey = 20,
    AppNotAuthorized = 21,
    UserMismatch = 22,
    WeakPassword = 23,
    NoSignedInUser = 24,
    ApiNotAvailable = 25,
};

}  // namespace platform::firebase

// Stands at global scope because a specialization must be declared in a scope that encloses its
// template, and platform::firebase does not enclose platform::EnumNames.
template <>
struct platform::EnumNames<platform::firebase::AuthError> {
    using E = platform::firebase::AuthError;
    // The size must match the list: a 27th entry would not compile, while a missing one would
    // leave a pair of None and an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 26> entries{{
        {E::None, "None"},
        {E::Failure, "Failure"},
        {E::InvalidCustomToken, "InvalidCustomToken"},
        {E::CustomTokenMismatch, "CustomTokenMismatch"},
        {E::InvalidCredential, "InvalidCredential"},
        {E::UserDisabled, "UserDisabled"},
        {E::AccountExistsWithDifferentCredentials, "AccountExistsWithDifferentCredentials"},
        {E::OperationNotAllowed, "OperationNotAllowed"},
        {E::EmailAlreadyInUse, "EmailAlreadyInUse"},
        {E::RequiresRecentLogin, "RequiresRecentLogin"},
        {E::CredentialAlreadyInUse, "CredentialAlreadyInUse"},
        {E::InvalidEmail, "InvalidEmail"},
        {E::WrongPassword, "WrongPassword"},
        {E::TooManyRequests, "TooManyRequests"},
        {E::UserNotFound, "UserNotFound"},
        {E::ProviderAlreadyLinked, "ProviderAlreadyLinked"},
        {E::NoSuchProvider, "NoSuchProvider"},
        {E::InvalidUserToken, "InvalidUserToken"},
        {E::UserTokenExpired, "UserTokenExpired"},
        {E::NetworkRequestFailed, "NetworkRequestFailed"},
        {E::InvalidApiKey, "InvalidApiKey"},
        {E::AppNotAuthorized, "AppNotAuthorized"},
        {E::UserMismatch, "UserMismatch"},
        {E::WeakPassword, "WeakPassword"},
        {E::NoSignedInUser, "NoSignedInUser"},
        {E::ApiNotAvailable, "ApiNotAvailable"},
    }};
};
