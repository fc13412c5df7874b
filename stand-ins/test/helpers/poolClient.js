// The real user-pool client driven with promises, one in-memory storage per simulated device.
import cognito from 'amazon-cognito-identity-js';
import { postJson } from './standIn.js';

const { CognitoUserPool, CognitoUser, CognitoUserAttribute, AuthenticationDetails, CognitoRefreshToken } = cognito;

class MemoryStorage {
  #items = new Map();
  setItem(key, value) { this.#items.set(key, String(value)); }
  getItem(key) { return this.#items.has(key) ? this.#items.get(key) : null; }
  removeItem(key) { this.#items.delete(key); }
  clear() { this.#items.clear(); }
}

export class PoolClient {
  constructor(urls) {
    this.urls = urls;
    this.pool = new CognitoUserPool({ UserPoolId: urls.userPoolId, ClientId: urls.clientId, endpoint: urls.userPool, Storage: new MemoryStorage() });
  }

  user(name) {
    return new CognitoUser({ Username: name, Pool: this.pool, Storage: this.pool.storage });
  }

  signUp(username, email, password) {
    return new Promise((resolve, reject) => {
      const attributes = [new CognitoUserAttribute({ Name: 'email', Value: email })];
      this.pool.signUp(username, password, attributes, [], (error, result) => (error ? reject(error) : resolve(result)));
    });
  }

  confirm(username, code, forceAlias = true) {
    return new Promise((resolve, reject) => {
      this.user(username).confirmRegistration(code, forceAlias, (error, result) => (error ? reject(error) : resolve(result)));
    });
  }

  // Resolves with {user, session}, or with {user, newPasswordRequired} when the pool asks for a new password.
  signIn(name, password) {
    const user = this.user(name);
    return new Promise((resolve, reject) => {
      user.authenticateUser(new AuthenticationDetails({ Username: name, Password: password }), {
        onSuccess: (session) => resolve({ user, session }),
        onFailure: reject,
        newPasswordRequired: (userAttributes) => resolve({ user, newPasswordRequired: true, userAttributes }),
      });
    });
  }

  completeNewPassword(user, password) {
    return new Promise((resolve, reject) => {
      user.completeNewPasswordChallenge(password, {}, { onSuccess: (session) => resolve({ user, session }), onFailure: reject });
    });
  }

  refresh(user, refreshToken) {
    return new Promise((resolve, reject) => {
      user.refreshSession(new CognitoRefreshToken({ RefreshToken: refreshToken }), (error, session) => (error ? reject(error) : resolve(session)));
    });
  }

  forgotPassword(name) {
    return new Promise((resolve, reject) => {
      this.user(name).forgotPassword({ onSuccess: resolve, onFailure: reject });
    });
  }

  confirmPassword(name, code, password) {
    return new Promise((resolve, reject) => {
      this.user(name).confirmPassword(code, password, { onSuccess: resolve, onFailure: reject });
    });
  }

  changePassword(user, previous, proposed) {
    return new Promise((resolve, reject) => {
      user.changePassword(previous, proposed, (error, result) => (error ? reject(error) : resolve(result)));
    });
  }

  getAttributes(user) {
    return new Promise((resolve, reject) => {
      user.getUserAttributes((error, result) => (error ? reject(error) : resolve(Object.fromEntries(result.map((a) => [a.getName(), a.getValue()])))));
    });
  }

  globalSignOut(user) {
    return new Promise((resolve, reject) => {
      user.globalSignOut({ onSuccess: resolve, onFailure: reject });
    });
  }

  // A raw protocol call, for requests the client would retry or never send.
  call(operation, params, target = `AWSCognitoIdentityProviderService.${operation}`) {
    return postJson(this.urls.userPool, params, { 'Content-Type': 'application/x-amz-json-1.1', 'X-Amz-Target': target });
  }

  async latestCode(username, purpose) {
    const response = await fetch(`${this.urls.localAdmin}/codes`, { signal: AbortSignal.timeout(10_000) });
    const codes = await response.json();
    const entry = codes.filter((c) => c.username === username && c.purpose === purpose).pop();
    if (!entry) throw new Error(`no ${purpose} code for ${username}`);
    return entry.code;
  }

  admin(method, path, body) {
    return fetch(`${this.urls.localAdmin}${path}`, {
      method,
      headers: body ? { 'Content-Type': 'application/json' } : {},
      body: body ? JSON.stringify(body) : undefined,
      signal: AbortSignal.timeout(10_000),
    });
  }

  // A confirmed user, signed in; returns the session and its tokens.
  async registeredUser(username, { password = 'Secret-pass1', groups = [] } = {}) {
    await this.signUp(username, `${username}@example.org`, password);
    await this.confirm(username, await this.latestCode(username, 'sign-up'));
    for (const group of groups) await this.admin('PUT', `/users/${username}/groups/${group}`);
    const { user, session } = await this.signIn(username, password);
    return { user, session, accessToken: session.getAccessToken().getJwtToken(), idToken: session.getIdToken().getJwtToken(), sub: session.getIdToken().payload.sub };
  }
}
