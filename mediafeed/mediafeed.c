/* Engine plug-in that registers the "mediafeed" source: an asynchronous video
 * input with no capture of its own. The program pushes webcam frames into it
 * and the engine shows the last frame at that frame's size. */

#include <obs-module.h>

#include <stdlib.h>

/* The engine API version this module declares (27.2.4). */
#define MEDIAFEED_API_VER 0x1B020004u

static obs_module_t *obs_module_pointer = NULL;
MODULE_EXPORT lookup_t *obs_module_lookup = NULL;

MODULE_EXPORT void obs_module_set_pointer(obs_module_t *module)
{
	obs_module_pointer = module;
}

MODULE_EXPORT obs_module_t *obs_current_module(void)
{
	return obs_module_pointer;
}

MODULE_EXPORT uint32_t obs_module_ver(void)
{
	return MEDIAFEED_API_VER;
}

MODULE_EXPORT void obs_module_free_locale(void)
{
	text_lookup_destroy(obs_module_lookup);
	obs_module_lookup = NULL;
}

MODULE_EXPORT void obs_module_set_locale(const char *locale)
{
	if (obs_module_lookup)
		obs_module_free_locale();
	obs_module_lookup =
		obs_module_load_locale(obs_current_module(), "en-US", locale);
}

MODULE_EXPORT const char *obs_module_text(const char *key)
{
	const char *out = key;
	text_lookup_getstr(obs_module_lookup, key, &out);
	return out;
}

MODULE_EXPORT bool obs_module_get_string(const char *key, const char **out)
{
	return text_lookup_getstr(obs_module_lookup, key, out);
}

MODULE_EXPORT const char *obs_module_description(void)
{
	return "mediafeed source";
}

static const char *GetInputName(void *type_data)
{
	UNUSED_PARAMETER(type_data);
	return "mediafeed";
}

/* Frames never pass through here; a context only has to exist. */
static void *CreateInput(obs_data_t *settings, obs_source_t *source)
{
	UNUSED_PARAMETER(settings);
	UNUSED_PARAMETER(source);
	return calloc(1, 1);
}

static void DestroyInput(void *data)
{
	free(data);
}

static void GetDefaults(obs_data_t *settings)
{
	UNUSED_PARAMETER(settings);
}

static obs_properties_t *GetProperties(void *data)
{
	UNUSED_PARAMETER(data);
	return obs_properties_create();
}

static void UpdateInput(void *data, obs_data_t *settings)
{
	UNUSED_PARAMETER(data);
	UNUSED_PARAMETER(settings);
}

static void ShowInput(void *data)
{
	UNUSED_PARAMETER(data);
}

static void HideInput(void *data)
{
	UNUSED_PARAMETER(data);
}

MODULE_EXPORT void RegisterSource(void)
{
	struct obs_source_info info = {0};
	info.id = "mediafeed";
	info.type = OBS_SOURCE_TYPE_INPUT;
	info.output_flags = OBS_SOURCE_ASYNC_VIDEO | OBS_SOURCE_DO_NOT_DUPLICATE;
	info.get_name = GetInputName;
	info.create = CreateInput;
	info.destroy = DestroyInput;
	info.get_defaults = GetDefaults;
	info.get_properties = GetProperties;
	info.update = UpdateInput;
	info.show = ShowInput;
	info.hide = HideInput;
	info.icon_type = OBS_ICON_TYPE_CUSTOM;
	obs_register_source_s(&info, sizeof(info));
}

MODULE_EXPORT bool obs_module_load(void)
{
	RegisterSource();
	return true;
}
