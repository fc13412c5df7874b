import { callHelper } from './engine-helper';

const messageMembers = ['message', 'errorMessage', 'name', 'error'];

/**
 * The text to show or log for anything thrown: an error's message, a text
 * itself, a record's message, errorMessage, name or error member (the first
 * that exists, whatever its value), else its class name; any other value
 * gives "Unknown error: " and the value as text.
 */
export function errorToMessage(error: unknown): string {
    if (error instanceof Error) return error.message;
    if (typeof error === 'object' && error !== null && !messageMembers.some((member) => member in error))
        return classNameOf(error);
    if (error === undefined || typeof error === 'bigint' || typeof error === 'symbol' || typeof error === 'function')
        return `Unknown error: ${String(error)}`;
    if (typeof error === 'number' && !Number.isFinite(error)) return `Unknown error: ${String(error)}`;
    return callHelper<string>('errorToMessage', [error]);
}

function classNameOf(value: object): string {
    const prototype = Object.getPrototypeOf(value) as { constructor?: { name?: string } } | null;
    return prototype?.constructor?.name || 'Object';
}
