// Reading the members of a pool request, failing as the pool does on missing or malformed ones.
import { CognitoError, poolErrors } from './CognitoError.js';

export function requireText(params, name, maxLength = 2048) {
  const value = params[name];
  if (typeof value !== 'string' || value === '') {
    throw poolErrors.invalidParameter(`1 validation error detected: Value at '${name}' failed to satisfy constraint: Member must not be null`);
  }
  if (value.length > maxLength) {
    throw poolErrors.invalidParameter(`1 validation error detected: Value at '${name}' failed to satisfy constraint: Member must have length less than or equal to ${maxLength}`);
  }
  return value;
}

export function requireObject(params, name) {
  const value = params[name];
  if (value === null || typeof value !== 'object' || Array.isArray(value)) {
    throw poolErrors.invalidParameter(`1 validation error detected: Value at '${name}' failed to satisfy constraint: Member must not be null`);
  }
  return value;
}

export function requireClient(params, clientId) {
  const given = requireText(params, 'ClientId', 128);
  if (given !== clientId) throw new CognitoError('ResourceNotFoundException', `User pool client ${given} does not exist.`);
}
