import { CognitoRefreshToken, CognitoUser, CognitoUserAttribute, CognitoUserSession } from 'amazon-cognito-identity-js';

// The pool client's callbacks as promises.

/** The user's session from the pool client's storage, renewed with the refresh token when it has expired. */
export function sessionOf(user: CognitoUser): Promise<CognitoUserSession> {
  return new Promise((resolve, reject) =>
    user.getSession((error: Error | null, session: CognitoUserSession | null) =>
      error || !session ? reject(error ?? new Error('No session')) : resolve(session),
    ),
  );
}

export function renewedSession(user: CognitoUser, refreshToken: CognitoRefreshToken): Promise<CognitoUserSession> {
  return new Promise((resolve, reject) =>
    user.refreshSession(refreshToken, (error: unknown, session: CognitoUserSession | undefined) =>
      error || !session ? reject(error ?? new Error('No session')) : resolve(session),
    ),
  );
}

export function attributesOf(user: CognitoUser): Promise<Map<string, string>> {
  return new Promise((resolve, reject) =>
    user.getUserAttributes((error?: Error, attributes?: CognitoUserAttribute[]) =>
      error || !attributes
        ? reject(error ?? new Error('No attributes'))
        : resolve(new Map(attributes.map((attribute) => [attribute.getName(), attribute.getValue()]))),
    ),
  );
}

/** The claim "cognito:groups" of the session's id token, or no groups. */
export function groupsOf(session: CognitoUserSession): string[] {
  const groups: unknown = session.getIdToken().decodePayload()['cognito:groups'];
  return Array.isArray(groups) ? groups.filter((group): group is string => typeof group === 'string') : [];
}
